#pragma once

#include "platform/coregraphics/cg_geometry.h"

namespace platform {

// What the drawing layer paints with: red, green, blue and alpha, not premultiplied, as given
// (Cairo clamps them). The toolkit's UIColor converts to it.
struct Color {
  CGFloat red = 0;
  CGFloat green = 0;
  CGFloat blue = 0;
  CGFloat alpha = 1;
};

}  // namespace platform
