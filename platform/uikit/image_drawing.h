#pragma once

#include "platform/coregraphics/cg_geometry.h"

class UIImage;

namespace platform {

class Canvas;

// Draws `image` (either pixel layout, any orientation) stretched over `destination`.
void drawImage(Canvas& canvas, const UIImage& image, const CGRect& destination);

}  // namespace platform
