#pragma once

#include "tools/asset_generator/picture.h"

namespace assets {

// "themeIcon": the reader's theme button, a painter's palette in white with four colours.
Picture themeIcon();

}  // namespace assets
