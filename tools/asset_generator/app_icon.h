#pragma once

#include "tools/asset_generator/picture.h"

namespace assets {

// The desktop's icon of the application: the home screen's dusk gradient on a rounded square
// with its opening quotation mark, 256 points square.
Picture appIcon();

}  // namespace assets
