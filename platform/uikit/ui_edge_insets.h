#pragma once

#include "platform/coregraphics/cg_geometry.h"
#include "platform/scroll/edge_insets.h"

// The scroll core lays out with the same insets, so the toolkit's name is the core's type.
using UIEdgeInsets = platform::EdgeInsets;

inline constexpr UIEdgeInsets UIEdgeInsetsMake(CGFloat top, CGFloat left, CGFloat bottom,
                                               CGFloat right) {
  return {top, left, bottom, right};
}
