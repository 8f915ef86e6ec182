/*
 * Places a phone screen on a desktop. fitWindowToDisplay picks the window's inner rectangle and
 * drawing scale within the display's usable area. letterbox picks where the screen sits inside a
 * window of any size.
 */
#include "platform/host/window_fit.h"

#include <algorithm>
#include <cmath>

namespace platform {

WindowPlacement fitWindowToDisplay(const CGSize& points, double scale, const PixelRect& usable,
                                   const WindowFrame& frame) {
  const double roomWidth = usable.width - frame.left - frame.right;
  const double roomHeight = usable.height - frame.top - frame.bottom;
  double fitted = scale;
  if (points.width > 0 && points.height > 0 && roomWidth > 0 && roomHeight > 0) {
    // The scale can only shrink: 390 x 844 points at 3 in a room of 1900 x 1000 gives min(3, 4.87,
    // 1.18) = 1.18. A zero or negative size or room keeps the scale asked for.
    fitted = std::min({scale, roomWidth / points.width, roomHeight / points.height});
  }
  WindowPlacement placement;
  placement.scale = fitted;
  // floor keeps the window inside the room, and each side is at least one pixel.
  placement.window.width = std::max(1, static_cast<int>(std::floor(points.width * fitted)));
  placement.window.height = std::max(1, static_cast<int>(std::floor(points.height * fitted)));
  const int outerWidth = placement.window.width + frame.left + frame.right;
  const int outerHeight = placement.window.height + frame.top + frame.bottom;
  // Centring uses the outer size. When that is wider than the area, the gap is clamped to 0 so the
  // frame starts at the area's edge, and frame.left then moves to the inside.
  placement.window.x = usable.x + std::max(0, (usable.width - outerWidth) / 2) + frame.left;
  placement.window.y = usable.y + std::max(0, (usable.height - outerHeight) / 2) + frame.top;
  return placement;
}

PixelRect letterbox(const CGSize& points, int outputWidth, int outputHeight) {
  // With no usable size, the whole non-negative output is used.
  if (!(points.width > 0 && points.height > 0) || outputWidth <= 0 || outputHeight <= 0)
    return {0, 0, std::max(outputWidth, 0), std::max(outputHeight, 0)};
  // For 390 x 844 points in 1000 x 1000 pixels, scale = min(2.56, 1.185), so the content is 462 x
  // 1000 at x = 269.
  const double scale = std::min(outputWidth / points.width, outputHeight / points.height);
  PixelRect content;
  content.width = std::clamp(static_cast<int>(std::lround(points.width * scale)), 1, outputWidth);
  content.height =
      std::clamp(static_cast<int>(std::lround(points.height * scale)), 1, outputHeight);
  // A pixel or two short of the window is rounding, not a border worth drawing.
  if (outputWidth - content.width <= 2 && outputHeight - content.height <= 2)
    return {0, 0, outputWidth, outputHeight};
  content.x = (outputWidth - content.width) / 2;
  content.y = (outputHeight - content.height) / 2;
  return content;
}

}  // namespace platform
