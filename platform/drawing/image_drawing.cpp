/*
 * Draws a bitmap into a destination rectangle on a Canvas, turned by quarter turns and mirrored or
 * not. ImageSurface gives Cairo a surface over the pixels, either sharing the image's buffer or
 * copying its rows into a vector it owns. drawImage builds one per call, sets the canvas transform
 * inside a saved state and hands the surface to Canvas::drawSurface.
 */
#include "platform/drawing/image_drawing.h"

#include <cairo.h>

#include <cstring>
#include <numbers>
#include <vector>

#include "platform/coregraphics/cg_image.h"
#include "platform/drawing/canvas.h"

namespace platform {
namespace {

// A Cairo view of the image's pixels: shared for Cairo's own layout, converted for RGBA.
struct ImageSurface {
  explicit ImageSurface(const CGImage& image) {
    const int width = static_cast<int>(image.width());
    const int height = static_cast<int>(image.height());
    // Only BGRA rows with a stride that is a multiple of 4 are shared; the surface then reads the
    // image's bytes in place, so the image must outlive this object.
    if (image.layout() == PixelLayout::BGRA && image.bytesPerRow() % 4 == 0) {
      surface = cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(image.data()),
                                                    CAIRO_FORMAT_ARGB32, width, height,
                                                    static_cast<int>(image.bytesPerRow()));
      return;
    }
    // Any other image is copied row by row into Cairo's stride for this width, reading 4 bytes per
    // source pixel.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    converted.resize(static_cast<std::size_t>(stride) * height);
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* from = image.data() + y * image.bytesPerRow();
      std::uint8_t* to = converted.data() + y * stride;
      for (int x = 0; x < width; ++x, from += 4, to += 4) {
        to[0] = from[2];  // R,G,B,A bytes to B,G,R,A
        to[1] = from[1];
        to[2] = from[0];
        to[3] = from[3];
      }
    }
    surface = cairo_image_surface_create_for_data(converted.data(), CAIRO_FORMAT_ARGB32, width,
                                                  height, stride);
  }
  // The destructor body runs before any member is destroyed, so `converted` still exists while the
  // surface over it is released. Copying is deleted because two copies would destroy one surface
  // twice.
  ~ImageSurface() { cairo_surface_destroy(surface); }
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;

  std::vector<std::uint8_t> converted;
  cairo_surface_t* surface = nullptr;
};

}  // namespace

void drawImage(Canvas& canvas, const CGImage& bitmap, ImageTurn turn, const CGRect& destination) {
  if (bitmap.width() == 0 || bitmap.height() == 0)
    return;
  ImageSurface pixels(bitmap);
  Canvas::SavedState saved(canvas);
  // Work in a unit square over the destination, turn and mirror about its centre, then draw the
  // bitmap over the (possibly turned) square.
  canvas.translate(CGRectGetMidX(destination), CGRectGetMidY(destination));
  const bool sideways = turn.quarterTurns % 2 == 1;
  const CGFloat w = CGRectGetWidth(destination), h = CGRectGetHeight(destination);
  // Each concat acts on points before the transforms set earlier, so the drawn rectangle is turned
  // first, then mirrored, then moved to the destination's centre.
  if (turn.mirrored)
    canvas.concat(CGAffineTransformMakeScale(-1, 1));
  if (turn.quarterTurns != 0)
    canvas.concat(CGAffineTransformMakeRotation(turn.quarterTurns * std::numbers::pi / 2));
  // Odd turns swap the sides: for a 200×100 destination and one quarter turn, the bitmap goes into
  // (-50,-100,100,200), which the 90° turn lays back over 200×100.
  const CGFloat drawnWidth = sideways ? h : w, drawnHeight = sideways ? w : h;
  canvas.drawSurface(pixels.surface,
                     CGRectMake(-drawnWidth / 2, -drawnHeight / 2, drawnWidth, drawnHeight));
}

}  // namespace platform
