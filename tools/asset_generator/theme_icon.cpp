#include "tools/asset_generator/theme_icon.h"

#include <numbers>

#include "tools/asset_generator/colour.h"

namespace assets {

namespace {

constexpr double kPi = std::numbers::pi;
// The size of the share panel's other icons; the palette is drawn on a 30-point grid.
constexpr double kSide = 24;
constexpr double kGrid = 30;

void drawPalette(cairo_t* cr) {
  cairo_scale(cr, kSide / kGrid, kSide / kGrid);
  const double centre = kGrid / 2;
  // The palette: a dark disc with a thumb hole near its lower right, drawn like the share
  // panel's other icons.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_arc(cr, centre, centre, 13, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, centre + 5.5, centre + 5.5, 3, 0, 2 * kPi);
  setSource(cr, Colour{0.16, 0.16, 0.2});
  cairo_fill(cr);
  const struct {
    double x, y;
    Colour colour;
  } paints[] = {{-5.5, -6, hsl(350, 0.8, 0.55)},
                {2.5, -7.5, hsl(45, 0.95, 0.55)},
                {-8, 1.5, hsl(200, 0.85, 0.5)},
                {-3, 7.5, hsl(140, 0.6, 0.45)}};
  for (const auto& paint : paints) {
    cairo_arc(cr, centre + paint.x, centre + paint.y, 3, 0, 2 * kPi);
    setSource(cr, paint.colour);
    cairo_fill(cr);
  }
}

}  // namespace

Picture themeIcon() {
  return {"themeIcon", kSide, kSide, drawPalette};
}

}  // namespace assets
