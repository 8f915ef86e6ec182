#pragma once

#include "platform/coregraphics/cg_geometry.h"

namespace platform {

// Distances in from each edge of a rectangle, in points. The toolkit names it UIEdgeInsets.
struct EdgeInsets {
  CGFloat top = 0;
  CGFloat left = 0;
  CGFloat bottom = 0;
  CGFloat right = 0;
  friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

}  // namespace platform
