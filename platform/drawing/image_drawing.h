#pragma once

#include "platform/coregraphics/cg_geometry.h"

class CGImage;

namespace platform {

class Canvas;

// How a bitmap is turned to show upright: quarter turns clockwise, then mirrored or not.
struct ImageTurn {
  int quarterTurns = 0;
  bool mirrored = false;
};

// Draws `bitmap` (either pixel layout) turned by `turn` and stretched over `destination`.
void drawImage(Canvas& canvas, const CGImage& bitmap, ImageTurn turn, const CGRect& destination);

}  // namespace platform
