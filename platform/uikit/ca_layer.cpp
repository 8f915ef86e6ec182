#include "platform/uikit/ca_layer.h"

#include <cairo.h>

#include <cmath>
#include <utility>

#include "platform/coregraphics/pixel_compositing.h"
#include "platform/drawing/canvas.h"
#include "platform/foundation/ns_log.h"
#include "platform/uikit/ui_view.h"

void CALayer::setCornerRadius(CGFloat radius) {
  cornerRadius_ = radius;
  owner_.setNeedsDisplay();
}

void CALayer::setBorderWidth(CGFloat width) {
  borderWidth_ = width;
  owner_.setNeedsDisplay();
}

void CALayer::setBorderColor(CGColorRef color) {
  borderColor_ = std::move(color);
  owner_.setNeedsDisplay();
}

void CALayer::setMasksToBounds(bool masks) {
  masksToBounds_ = masks;
  owner_.setNeedsDisplay();
}

void CALayer::renderInContext(const CGContextRef& context) const {
  if (!context) {
    NSLog("CALayer renderInContext: invalid context");
    return;
  }
  const auto width = static_cast<int>(context->width());
  const auto height = static_cast<int>(context->height());
  // Cairo's ARGB32 is the byte order of the BGRA layout: it draws into such a context's pixels
  // directly; an RGBA context gets the drawing laid over its pixels afterwards.
  const bool direct = context->layout() == platform::PixelLayout::BGRA;
  cairo_surface_t* surface =
      direct ? cairo_image_surface_create_for_data(context->data(), CAIRO_FORMAT_ARGB32, width,
                                                   height, static_cast<int>(context->bytesPerRow()))
             : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  // The context's transform has y going up from the bottom row; Cairo's rows go down.
  const CGAffineTransform ctm = context->ctm();
  const double scale = std::hypot(ctm.a, ctm.b);
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, ctm.a, -ctm.b, ctm.c, -ctm.d, ctm.tx, height - ctm.ty);
  cairo_set_matrix(cairo, &matrix);
  // The canvas applies its scale itself.
  if (scale > 0)
    cairo_scale(cairo, 1 / scale, 1 / scale);
  {
    platform::Canvas canvas(cairo, scale > 0 ? scale : 1);
    owner_.renderInCanvas(canvas);
  }
  cairo_destroy(cairo);
  cairo_surface_flush(surface);
  if (!direct) {
    const unsigned char* drawn = cairo_image_surface_get_data(surface);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
    for (std::size_t row = 0; row < context->height(); ++row) {
      platform::compositeRow(context->data() + row * context->bytesPerRow(), context->layout(),
                             drawn + row * stride, platform::PixelLayout::BGRA, context->width(),
                             platform::Compositing::SourceOver);
    }
  }
  cairo_surface_destroy(surface);
}
