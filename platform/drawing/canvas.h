#pragma once

#include <cairo.h>

#include "platform/coregraphics/cg_geometry.h"
#include "platform/drawing/color.h"

namespace platform {

// The one drawing interface of views: Cairo underneath, coordinates in points, the device scale
// applied once at the start. Views never touch the window system or GL.
class Canvas {
 public:
  // Draws through `cairo`, whose device pixels are `scale` per point. The canvas does not own it.
  Canvas(cairo_t* cairo, double scale);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  double scale() const { return scale_; }
  cairo_t* cairo() const { return cairo_; }

  // Saves the transform, clip and group state, and restores it when it goes out of scope.
  class SavedState {
   public:
    explicit SavedState(Canvas& canvas) : canvas_(canvas) { cairo_save(canvas_.cairo_); }
    ~SavedState() { cairo_restore(canvas_.cairo_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

   private:
    Canvas& canvas_;
  };

  void translate(CGFloat x, CGFloat y);
  void concat(const CGAffineTransform& transform);
  void clip(const CGRect& rect, CGFloat cornerRadius = 0);

  void fill(const CGRect& rect, const Color& color, CGFloat cornerRadius = 0);
  // Strokes inside `rect`, so that a border never grows the area a view covers.
  void strokeInside(const CGRect& rect, CGFloat lineWidth, const Color& color,
                    CGFloat cornerRadius = 0);
  void strokeLine(CGPoint from, CGPoint to, CGFloat lineWidth, const Color& color);

  // Draws `surface` (premultiplied ARGB32) stretched over `destination`, smoothly filtered.
  void drawSurface(cairo_surface_t* surface, const CGRect& destination);

  // Everything drawn between the two calls is composited at `alpha` as one picture, so that
  // overlapping parts of a translucent subtree do not show through each other.
  void beginGroup();
  void endGroup(CGFloat alpha);

 private:
  void roundedRectPath(const CGRect& rect, CGFloat radius);
  void setColor(const Color& color);

  cairo_t* cairo_;
  double scale_;
};

}  // namespace platform
