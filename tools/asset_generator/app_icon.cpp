/*
 * Draws the 256-point application icon: a rounded square with corners of radius 48, inset 16 from
 * each edge. It is filled with a three-stop vertical gradient, and a white quotation mark is drawn
 * as text over it.
 */
#include "tools/asset_generator/app_icon.h"

#include <numbers>

#include "tools/asset_generator/colour.h"
#include "tools/asset_generator/text.h"

namespace assets {

namespace {

constexpr double kSize = 256;
constexpr double kMargin = 16;
constexpr double kRadius = 48;

void roundedSquare(cairo_t* cr) {
  constexpr double quarter = std::numbers::pi / 2;
  constexpr double low = kMargin + kRadius;
  constexpr double high = kSize - kMargin - kRadius;
  cairo_new_sub_path(cr);
  cairo_arc(cr, high, low, kRadius, -quarter, 0);
  cairo_arc(cr, high, high, kRadius, 0, quarter);
  cairo_arc(cr, low, high, kRadius, quarter, 2 * quarter);
  cairo_arc(cr, low, low, kRadius, 2 * quarter, 3 * quarter);
  cairo_close_path(cr);
}

void drawIcon(cairo_t* cr) {
  roundedSquare(cr);
  // The gradient runs from y 16 to 240, the square's own top and bottom, so its stops fall on the
  // shape. The pattern is released once the fill is done.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, kMargin, 0, kSize - kMargin);
  addStop(sky, 0, hsl(262, 0.55, 0.22));
  addStop(sky, 0.6, hsl(336, 0.6, 0.45));
  addStop(sky, 1, hsl(28, 0.9, 0.62));
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  drawText(cr, "\u201C", "Lobster Two Bold", 320, 0, kSize * 0.52, kSize, Alignment::centre,
           Colour{1, 1, 1});
}

}  // namespace

Picture appIcon() {
  return {"quotes", kSize, kSize, drawIcon};
}

}  // namespace assets
