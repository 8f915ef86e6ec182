#pragma once

#include <vector>

#include "tools/asset_generator/picture.h"

namespace assets {

// The eleven category pictures, "dreams" to "success": a card in the category's colour with its
// name in words and a drawn motif.
std::vector<Picture> categoryCards();

}  // namespace assets
