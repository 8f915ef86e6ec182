#pragma once

#include "platform/coregraphics/cg_geometry.h"

namespace platform {

// A rectangle of whole pixels on the desktop or in a window.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// What the window manager adds around a window: its title bar and frame, in pixels.
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// Where a window showing a phone screen of `points` goes on a display.
struct WindowPlacement {
  PixelRect window;  // the inside of the window, without its frame
  double scale = 1;  // pixels per point it is drawn at
};

// The phone screen at `scale` pixels per point, with the frame around it, inside the display's
// usable area (the desktop less its panels), centred there. A screen that does not fit is drawn
// at the largest scale at which it does, never larger than `scale`.
WindowPlacement fitWindowToDisplay(const CGSize& points, double scale, const PixelRect& usable,
                                   const WindowFrame& frame);

// Where a phone screen of `points` is drawn inside a window of `outputWidth` x `outputHeight`
// pixels: as large as fits with the phone's proportions kept, centred, the rest left black.
PixelRect letterbox(const CGSize& points, int outputWidth, int outputHeight);

}  // namespace platform
