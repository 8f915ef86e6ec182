/*
 * Wraps a borrowed Cairo context in drawing calls measured in points. The constructor scales the
 * context once, and every later call draws through that scale. Fills, strokes and clips all build
 * their path with roundedRectPath, which clears the current path first, and then act on that path.
 * drawSurface works inside a saved state, and the group calls depend on Cairo's group stack
 * staying balanced.
 */
#include "platform/drawing/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Canvas::Canvas(cairo_t* cairo, double scale) : cairo_(cairo), scale_(scale) {
  // With scale 2, one point covers two device pixels for everything drawn afterwards.
  cairo_scale(cairo_, scale_, scale_);
}

void Canvas::translate(CGFloat x, CGFloat y) {
  cairo_translate(cairo_, x, y);
}

void Canvas::concat(const CGAffineTransform& t) {
  // Row-vector [a b; c d] maps to Cairo's column form xx=a, yx=b, xy=c, yy=d.
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, t.a, t.b, t.c, t.d, t.tx, t.ty);
  cairo_transform(cairo_, &matrix);
}

void Canvas::roundedRectPath(const CGRect& rect, CGFloat radius) {
  const double x = CGRectGetMinX(rect), y = CGRectGetMinY(rect);
  const double w = CGRectGetWidth(rect), h = CGRectGetHeight(rect);
  // The radius is clamped so that opposite arcs never overlap. A 40 by 20 rect asked for radius 15
  // gets 10, which gives round ends, and a negative radius becomes a plain rectangle.
  const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
  cairo_new_path(cairo_);
  if (r <= 0) {
    cairo_rectangle(cairo_, x, y, w, h);
    return;
  }
  constexpr double quarter = std::numbers::pi / 2;
  // The arcs run clockwise from the top right corner in Cairo's y-down space. Each arc after the
  // first draws a straight line from the previous arc's end, which gives the straight edges.
  cairo_arc(cairo_, x + w - r, y + r, r, -quarter, 0);
  cairo_arc(cairo_, x + w - r, y + h - r, r, 0, quarter);
  cairo_arc(cairo_, x + r, y + h - r, r, quarter, 2 * quarter);
  cairo_arc(cairo_, x + r, y + r, r, 2 * quarter, 3 * quarter);
  cairo_close_path(cairo_);
}

void Canvas::setColor(const Color& color) {
  cairo_set_source_rgba(cairo_, color.red, color.green, color.blue, color.alpha);
}

void Canvas::clip(const CGRect& rect, CGFloat cornerRadius) {
  roundedRectPath(rect, cornerRadius);
  cairo_clip(cairo_);
}

void Canvas::fill(const CGRect& rect, const Color& color, CGFloat cornerRadius) {
  if (color.alpha <= 0)
    return;
  roundedRectPath(rect, cornerRadius);
  setColor(color);
  cairo_fill(cairo_);
}

void Canvas::strokeInside(const CGRect& rect, CGFloat lineWidth, const Color& color,
                          CGFloat cornerRadius) {
  if (lineWidth <= 0 || color.alpha <= 0)
    return;
  // The stroke is centred on its path, so the path moves half a line inward. A 2-point border on a
  // 100-wide rect strokes a 98-wide path starting at x+1, so its outer edge lands on the rect.
  const double half = lineWidth / 2;
  const CGRect inner =
      CGRectMake(CGRectGetMinX(rect) + half, CGRectGetMinY(rect) + half,
                 CGRectGetWidth(rect) - lineWidth, CGRectGetHeight(rect) - lineWidth);
  roundedRectPath(inner, std::max(0.0, cornerRadius - half));
  setColor(color);
  cairo_set_line_width(cairo_, lineWidth);
  cairo_stroke(cairo_);
}

void Canvas::strokeLine(CGPoint from, CGPoint to, CGFloat lineWidth, const Color& color) {
  cairo_new_path(cairo_);
  cairo_move_to(cairo_, from.x, from.y);
  cairo_line_to(cairo_, to.x, to.y);
  setColor(color);
  cairo_set_line_width(cairo_, lineWidth);
  cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cairo_);
}

void Canvas::drawSurface(cairo_surface_t* surface, const CGRect& destination) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  if (width <= 0 || height <= 0 || CGRectGetWidth(destination) <= 0 ||
      CGRectGetHeight(destination) <= 0)
    return;
  // Restoring the state afterwards keeps the translation, scale and source below out of later
  // calls.
  SavedState saved(*this);
  cairo_translate(cairo_, CGRectGetMinX(destination), CGRectGetMinY(destination));
  // Maps surface pixels onto points, so a 200-pixel-wide surface drawn into a 100-point rect is
  // scaled by 0.5.
  cairo_scale(cairo_, CGRectGetWidth(destination) / width, CGRectGetHeight(destination) / height);
  cairo_set_source_surface(cairo_, surface, 0, 0);
  cairo_pattern_t* pattern = cairo_get_source(cairo_);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
  // Pad so that the edges of a stretched picture do not fade into transparency.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  // The rectangle is given in surface pixels, and the transform above turns it into the
  // destination rect.
  cairo_rectangle(cairo_, 0, 0, width, height);
  cairo_fill(cairo_);
}

void Canvas::beginGroup() {
  cairo_push_group(cairo_);
}

void Canvas::endGroup(CGFloat alpha) {
  // Takes the group pushed by the matching beginGroup as the source.
  cairo_pop_group_to_source(cairo_);
  // An alpha of 1.5 paints the group fully opaque, and a negative alpha paints nothing.
  cairo_paint_with_alpha(cairo_, std::clamp(alpha, 0.0, 1.0));
}

}  // namespace platform
