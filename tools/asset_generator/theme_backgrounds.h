#pragma once

#include "tools/asset_generator/picture.h"

namespace assets {

inline constexpr int kThemeCount = 62;
inline constexpr double kThemeWidth = 375;
inline constexpr double kThemeHeight = 812;

// Theme background "BG<number>", number from 1 to kThemeCount: dark enough behind the middle of
// the screen for white quote text, each with its own palette and pattern.
Picture themeBackground(int number);

}  // namespace assets
