/*
 * Draws the home screen's background and its "More Apps" button with Cairo, and hands both to the
 * generator as Picture entries sized in points. drawHome paints a vertical dusk-to-glow sky and
 * scatters soft white lights from a Random with a constant seed. It then places the title block
 * with drawText, and it takes the height so one routine serves both screen sizes. drawMoreApps
 * draws a 220 x 56 capsule with a 2x2 tile mark and its label. homePictures pairs each drawing
 * with its name and size; render scales them to pixels later.
 */
#include "tools/asset_generator/home_pictures.h"

#include <cmath>
#include <numbers>

#include "tools/asset_generator/colour.h"
#include "tools/asset_generator/text.h"

namespace assets {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kScreenWidth = 375;
const Colour kDusk = hsl(262, 0.55, 0.22);
const Colour kRose = hsl(336, 0.6, 0.45);
const Colour kGlow = hsl(28, 0.9, 0.62);

void drawHome(cairo_t* cr, double height) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
  addStop(sky, 0, kDusk);
  addStop(sky, 0.6, kRose);
  addStop(sky, 1, kGlow);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);

  Random random(812);
  for (int light = 0; light < 18; ++light) {
    const double x = random.between(0, kScreenWidth);
    const double y = random.between(0, height);
    const double radius = random.between(10, 70);
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    addStop(glow, 0, Colour{1, 1, 1}, random.between(0.08, 0.2));
    addStop(glow, 1, Colour{1, 1, 1}, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, y, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  }

  // Title block in the upper third; the buttons sit over the lower part.
  const double top = height * 0.2;
  // The title block starts at a fifth of the height. At 667 points the quotation mark, title and
  // tagline centre on 133.4, 221.4 and 279.4; at 812 points they centre on 162.4, 250.4 and 308.4.
  drawText(cr, "\u201C", "Lobster Two Bold", 120, 0, top, kScreenWidth, Alignment::centre,
           Colour{1, 1, 1}, 0.9);
  drawText(cr, "Quotes", "Lobster Two Bold", 64, 0, top + 88, kScreenWidth, Alignment::centre,
           Colour{1, 1, 1});
  drawText(cr, "A little lift, every day", "League Spartan Medium", 20, 0, top + 146, kScreenWidth,
           Alignment::centre, Colour{1, 1, 1}, 0.85);
}

void drawMoreApps(cairo_t* cr) {
  constexpr double kWidth = 220;
  constexpr double kHeight = 56;
  constexpr double kRadius = kHeight / 2;
  cairo_new_sub_path(cr);
  // The half circles have radius 27, one less than half the height, so the 2-point stroke ends
  // exactly at the edge: 28 + 27 + 1 = 56. cairo_arc joins the two arcs with the straight bottom
  // edge, and close_path adds the top.
  cairo_arc(cr, kWidth - kRadius, kRadius, kRadius - 1, -kPi / 2, kPi / 2);
  cairo_arc(cr, kRadius, kRadius, kRadius - 1, kPi / 2, 3 * kPi / 2);
  cairo_close_path(cr);
  // A dark fill: the white label reads over the light glow at the bottom of the home picture.
  setSource(cr, kDusk, 0.8);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  // A grid of four rounded squares: "apps".
  for (int tile = 0; tile < 4; ++tile) {
    // The tiles are 10 points square with 2 points between them, at x 30 or 42 and y 16 or 28. The
    // mark spans 16 to 38 down, about centred on the middle line at 28.
    const double x = 30 + (tile % 2) * 12;
    const double y = 16 + (tile / 2) * 12;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 7, y + 3, 3, -kPi / 2, 0);
    cairo_arc(cr, x + 7, y + 7, 3, 0, kPi / 2);
    cairo_arc(cr, x + 3, y + 7, 3, kPi / 2, kPi);
    cairo_arc(cr, x + 3, y + 3, 3, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
  }
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  drawText(cr, "More Apps", "League Spartan SemiBold", 21, 66, kHeight / 2, 140, Alignment::left,
           Colour{1, 1, 1});
}

}  // namespace

std::vector<Picture> homePictures() {
  return {
      {"homebg", kScreenWidth, 667, [](cairo_t* cr) { drawHome(cr, 667); }},
      {"homebgX", kScreenWidth, 812, [](cairo_t* cr) { drawHome(cr, 812); }},
      {"moreHome", 220, 56, drawMoreApps},
  };
}

}  // namespace assets
