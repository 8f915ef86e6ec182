#pragma once

#include <vector>

#include "tools/asset_generator/picture.h"

namespace assets {

// The reader's action icons, 24 x 24 points of line art: "shareIcon" and "backIcon" in white
// for the reader's own bar over the quote, and "copyIcon", "saveIcon", "speakIcon" and
// "shareMoreIcon" in dark grey for the light share panel.
std::vector<Picture> actionIcons();

}  // namespace assets
