/*
 * Gives a window a Cairo image surface and reads it back. createWindowSurface sizes the surface to
 * the window's bounds times scale. drawWindow paints it black and lets the window draw through a
 * Canvas. readPixel then returns one pixel as straight RGBA.
 */
#include "platform/host/window_drawing.h"

#include <cmath>
#include <cstring>

#include "platform/drawing/canvas.h"
#include "platform/uikit/ui_window.h"

namespace platform {

cairo_surface_t* createWindowSurface(const UIWindow& window, double scale) {
  const CGRect bounds = window.bounds();
  // Each side is rounded to the nearest pixel, so 375 points at scale 3 gives 1125 pixels.
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                    static_cast<int>(std::lround(CGRectGetWidth(bounds) * scale)),
                                    static_cast<int>(std::lround(CGRectGetHeight(bounds) * scale)));
}

void drawWindow(UIWindow& window, cairo_surface_t* surface, double scale) {
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  {
    Canvas canvas(cr, scale);
    window.draw(canvas);
  }
  cairo_destroy(cr);
  // Flushing makes the pixel data current before readPixel reads the surface's memory directly.
  cairo_surface_flush(surface);
}

Pixel readPixel(cairo_surface_t* surface, int x, int y) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  // A point outside the surface reads as transparent black instead of memory past its edge.
  if (x < 0 || y < 0 || x >= width || y >= height)
    return {0, 0, 0, 0};
  const unsigned char* row =
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  std::uint32_t argb;
  std::memcpy(&argb, row + 4 * x, 4);
  const auto alpha = static_cast<std::uint8_t>(argb >> 24);
  // ARGB32 stores colour premultiplied by alpha, and dividing by alpha undoes that: a stored 64
  // with alpha 128 reads back as lround(127.5) = 128.
  auto channel = [alpha](std::uint32_t premultiplied) {
    return static_cast<std::uint8_t>(
        alpha == 0 ? 0 : std::lround((premultiplied & 0xff) * 255.0 / alpha));
  };
  return {channel(argb >> 16), channel(argb >> 8), channel(argb), alpha};
}

}  // namespace platform
