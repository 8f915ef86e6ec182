#pragma once

#include <vector>

#include "tools/asset_generator/picture.h"

namespace assets {

// "homebg" (screens below 812 points high), "homebgX" (812 points and more) and "moreHome", the
// picture of the home screen's button to the maker's page.
std::vector<Picture> homePictures();

}  // namespace assets
