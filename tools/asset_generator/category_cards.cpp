/*
 * Draws the eleven category cards, each 355 by 150 points. Each row of kCategories gives a picture
 * name, a title, a hue, a saturation and a motif function, and categoryCards makes one Picture per
 * row. drawCard paints in layers inside a rounded clip: a diagonal gradient, a dark shade behind
 * the title, a faint large motif, a glow, the clear motif, then the title over its shadow. Motifs
 * draw in a box from -1 to 1, and drawMotif places and fades them.
 */
#include "tools/asset_generator/category_cards.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/asset_generator/colour.h"
#include "tools/asset_generator/text.h"

namespace assets {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kCardWidth = 355;
constexpr double kCardHeight = 150;
constexpr double kCornerRadius = 18;
constexpr double kTitleLeft = 24;
constexpr double kTitleWidth = 190;
constexpr double kTitleRight = kTitleLeft + kTitleWidth;

// Motifs are drawn white into a box from -1 to 1 around the origin.
using Motif = void (*)(cairo_t*);

// Eight corners alternate between the full radius and 0.3 of it, starting straight up at -90
// degrees, so the star has four tips. With no current point, the first cairo_line_to starts the
// path.
void star(cairo_t* cr, double x, double y, double radius) {
  for (int point = 0; point < 8; ++point) {
    const double angle = point * kPi / 4 - kPi / 2;
    const double reach = point % 2 == 0 ? radius : radius * 0.3;
    cairo_line_to(cr, x + reach * std::cos(angle), y + reach * std::sin(angle));
  }
  cairo_close_path(cr);
}

void heartPath(cairo_t* cr) {
  // Starts at the bottom tip, goes round the left lobe to the notch at (0, -0.5), then round the
  // right lobe back to the tip.
  cairo_move_to(cr, 0, 0.85);
  cairo_curve_to(cr, -0.6, 0.4, -1.05, 0.05, -0.95, -0.4);
  cairo_curve_to(cr, -0.85, -0.85, -0.25, -0.95, 0, -0.5);
  cairo_curve_to(cr, 0.25, -0.95, 0.85, -0.85, 0.95, -0.4);
  cairo_curve_to(cr, 1.05, 0.05, 0.6, 0.4, 0, 0.85);
  cairo_close_path(cr);
}

void dreams(cairo_t* cr) {
  // The three puffs and the rectangle under them fill as one cloud; the stars are a second fill.
  cairo_arc(cr, -0.45, 0.25, 0.38, 0, 2 * kPi);
  cairo_arc(cr, 0.05, 0.0, 0.5, 0, 2 * kPi);
  cairo_arc(cr, 0.55, 0.28, 0.35, 0, 2 * kPi);
  cairo_rectangle(cr, -0.45, 0.25, 1.0, 0.38);
  cairo_fill(cr);
  star(cr, -0.6, -0.6, 0.28);
  star(cr, 0.7, -0.55, 0.2);
  cairo_fill(cr);
}

void friendship(cairo_t* cr) {
  cairo_set_line_width(cr, 0.2);
  cairo_arc(cr, -0.35, 0, 0.55, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_arc(cr, 0.35, 0, 0.55, 0, 2 * kPi);
  cairo_stroke(cr);
}

void funny(cairo_t* cr) {
  cairo_set_line_width(cr, 0.14);
  cairo_arc(cr, 0, 0, 0.9, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_arc(cr, -0.32, -0.25, 0.12, 0, 2 * kPi);
  cairo_arc(cr, 0.32, -0.25, 0.12, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, 0, 0.05, 0.5, 0.15 * kPi, 0.85 * kPi);
  cairo_stroke(cr);
}

void goodMorning(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 0.12);
  // With y pointing down, angles from 180 to 360 degrees give the upper half disc. Rays are a
  // seventh of a half turn apart and offset by half a step, so the first lies about 12.9 degrees
  // past 180 and none lies on the horizon.
  cairo_arc(cr, 0, 0.45, 0.5, kPi, 2 * kPi);
  cairo_fill(cr);
  for (int ray = 0; ray < 7; ++ray) {
    const double angle = kPi + (ray + 0.5) * kPi / 7;
    cairo_move_to(cr, 0.68 * std::cos(angle), 0.45 + 0.68 * std::sin(angle));
    cairo_line_to(cr, 0.95 * std::cos(angle), 0.45 + 0.95 * std::sin(angle));
  }
  cairo_move_to(cr, -1, 0.62);
  cairo_line_to(cr, 1, 0.62);
  cairo_stroke(cr);
}

void goodNight(cairo_t* cr) {
  cairo_arc(cr, -0.1, 0.05, 0.75, 0, 2 * kPi);
  cairo_arc_negative(cr, 0.2, -0.15, 0.62, 2 * kPi, 0);
  // Under the even-odd rule the overlap of the two circles becomes a hole, leaving a crescent. The
  // rule is then set back, so the stars fill by cairo's default.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  star(cr, 0.6, -0.55, 0.22);
  star(cr, 0.75, 0.25, 0.14);
  cairo_fill(cr);
}

void hardWork(cairo_t* cr) {
  constexpr int kTeeth = 8;
  // There are 32 corners and each tooth takes four of them, two at 0.92 and two at 0.7, which
  // makes eight teeth.
  for (int tooth = 0; tooth < kTeeth * 4; ++tooth) {
    const double angle = tooth * 2 * kPi / (kTeeth * 4);
    const double reach = (tooth % 4 < 2) ? 0.92 : 0.7;
    cairo_line_to(cr, reach * std::cos(angle), reach * std::sin(angle));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The hole runs in the opposite direction to the teeth, so under the winding rule it cancels out
  // and stays empty.
  cairo_arc_negative(cr, 0, 0, 0.3, 2 * kPi, 0);
  cairo_fill(cr);
}

void heartBroken(cairo_t* cr) {
  cairo_save(cr);
  heartPath(cr);
  cairo_clip(cr);
  // Two halves pulled apart along a jagged crack.
  const double crack[][2] = {{0, -0.5}, {-0.15, -0.2}, {0.12, 0.05}, {-0.1, 0.35}, {0, 0.9}};
  // Each half runs from its far corner along the crack to the other far corner. It is then shifted
  // 0.07 to its own side and turned 0.06 radians. The heart clip trims both halves to the outline,
  // so a gap opens along the crack.
  for (const double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, side * 0.07, 0);
    cairo_rotate(cr, side * 0.06);
    cairo_move_to(cr, side * 1.2, -1.2);
    for (const auto& point : crack) {
      cairo_line_to(cr, point[0], point[1]);
    }
    cairo_line_to(cr, side * 1.2, 1.2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void karma(cairo_t* cr) {
  cairo_set_line_width(cr, 0.16);
  for (const double start : {0.0, kPi}) {
    cairo_arc(cr, 0, 0, 0.7, start + 0.25, start + kPi - 0.35);
    cairo_stroke(cr);
    // The arc ends 0.35 radians short of a half turn, and the arrowhead is built 0.1 short. Its
    // point lies 0.22 ahead along the tangent, and its base spans 0.22 either side of the circle,
    // 0.05 behind.
    const double tip = start + kPi - 0.1;
    const double x = 0.7 * std::cos(tip);
    const double y = 0.7 * std::sin(tip);
    const double tangent = tip + kPi / 2;
    cairo_move_to(cr, x + 0.22 * std::cos(tangent), y + 0.22 * std::sin(tangent));
    cairo_line_to(cr, x - 0.22 * std::cos(tip) - 0.05 * std::cos(tangent),
                  y - 0.22 * std::sin(tip) - 0.05 * std::sin(tangent));
    cairo_line_to(cr, x + 0.22 * std::cos(tip) - 0.05 * std::cos(tangent),
                  y + 0.22 * std::sin(tip) - 0.05 * std::sin(tangent));
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, 0, 0.16, 0, 2 * kPi);
  cairo_fill(cr);
}

void love(cairo_t* cr) {
  heartPath(cr);
  cairo_fill(cr);
}

void motivation(cairo_t* cr) {
  cairo_move_to(cr, -1, 0.8);
  cairo_line_to(cr, -0.25, -0.35);
  cairo_line_to(cr, 0.05, 0.05);
  cairo_line_to(cr, 0.35, -0.2);
  cairo_line_to(cr, 1, 0.8);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 0.07);
  cairo_move_to(cr, -0.25, -0.35);
  cairo_line_to(cr, -0.25, -0.95);
  cairo_stroke(cr);
  cairo_move_to(cr, -0.25, -0.95);
  cairo_line_to(cr, 0.2, -0.8);
  cairo_line_to(cr, -0.25, -0.65);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void success(cairo_t* cr) {
  cairo_set_line_width(cr, 0.1);
  cairo_move_to(cr, -0.55, -0.8);
  cairo_line_to(cr, 0.55, -0.8);
  cairo_curve_to(cr, 0.55, -0.1, 0.3, 0.15, 0, 0.2);
  cairo_curve_to(cr, -0.3, 0.15, -0.55, -0.1, -0.55, -0.8);
  cairo_fill(cr);
  // Handles: the right one round the right, the left one round the left.
  cairo_arc(cr, 0.55, -0.5, 0.22, -kPi / 2, kPi / 2);
  cairo_stroke(cr);
  cairo_arc_negative(cr, -0.55, -0.5, 0.22, -kPi / 2, kPi / 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, -0.08, 0.15, 0.16, 0.4);
  cairo_rectangle(cr, -0.4, 0.55, 0.8, 0.2);
  cairo_fill(cr);
}

struct Category {
  const char* name;
  const char* title;
  double hue;
  double saturation;
  Motif motif;
};

constexpr Category kCategories[] = {
    {"dreams", "Dreams", 262, 0.55, dreams},
    {"friendship", "Friendship", 26, 0.75, friendship},
    {"funny", "Funny", 84, 0.55, funny},
    {"good-morning", "Good Morning", 6, 0.7, goodMorning},
    {"good-night", "Good Night", 228, 0.6, goodNight},
    {"hard-work", "Hard Work", 194, 0.6, hardWork},
    {"heart-broken", "Heart Broken", 330, 0.3, heartBroken},
    {"karma", "Karma", 148, 0.55, karma},
    {"love", "Love", 350, 0.75, love},
    {"motivation", "Motivation", 292, 0.5, motivation},
    {"success", "Success", 40, 0.75, success},
};

void roundedRectangle(cairo_t* cr, double width, double height, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, width - radius, radius, radius, -kPi / 2, 0);
  cairo_arc(cr, width - radius, height - radius, radius, 0, kPi / 2);
  cairo_arc(cr, radius, height - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, radius, radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Scaling by half the size maps the motif's -1 to 1 box onto size points centred at (x, y). The
// motif is drawn into a group and painted at alpha once, so parts that overlap are not painted
// twice over. Save and restore drop the transform and any pen or fill rule the motif set.
void drawMotif(cairo_t* cr, Motif motif, double x, double y, double size, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 2, size / 2);
  cairo_push_group(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  motif(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void drawCard(cairo_t* cr, const Category& category) {
  roundedRectangle(cr, kCardWidth, kCardHeight, kCornerRadius);
  // Every later layer, the large motif included, is cut to the card's rounded corners.
  cairo_clip(cr);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, kCardWidth, kCardHeight);
  // The hue moves from 12 below to 18 above the category's, and hsl wraps it: for love that is 338
  // to 368, which becomes 8.
  addStop(gradient, 0, hsl(category.hue - 12, category.saturation, 0.44));
  addStop(gradient, 1, hsl(category.hue + 18, category.saturation, 0.26));
  cairo_set_source(cr, gradient);
  cairo_paint(cr);
  cairo_pattern_destroy(gradient);
  // A shade behind the title, so that white reads at 3:1 or more over the lightest hues.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, kTitleRight + 30, 0);
  addStop(shade, 0, Colour{0, 0, 0}, 0.35);
  addStop(shade, 0.75, Colour{0, 0, 0}, 0.25);
  addStop(shade, 1, Colour{0, 0, 0}, 0);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);

  // A large faint copy of the motif for texture, the clear one beside the title.
  drawMotif(cr, category.motif, kCardWidth * 0.9, kCardHeight * 0.82, 230, 0.08);
  const Colour glowColour = hsl(category.hue, category.saturation, 0.75);
  // The glow and the clear motif share the centre (272, 75), and the glow's radius of 70 reaches
  // past the motif's 84-point box.
  cairo_pattern_t* glow = cairo_pattern_create_radial(272, 75, 0, 272, 75, 70);
  addStop(glow, 0, glowColour, 0.35);
  addStop(glow, 1, glowColour, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  drawMotif(cr, category.motif, 272, 75, 84, 0.95);

  const Colour shadow = hsl(category.hue, category.saturation, 0.15);
  // The shadow is painted first, 1.5 points right and down, so the white title lands over it.
  drawText(cr, category.title, "League Spartan Bold", 32, kTitleLeft + 1.5, 76.5, kTitleWidth,
           Alignment::left, shadow, 0.35);
  drawText(cr, category.title, "League Spartan Bold", 32, kTitleLeft, 75, kTitleWidth,
           Alignment::left, Colour{1, 1, 1});
}

}  // namespace

std::vector<Picture> categoryCards() {
  std::vector<Picture> cards;
  for (const auto& category : kCategories) {
    // The lambda holds a reference into kCategories, a static array, so the row outlives the
    // returned pictures.
    cards.push_back({category.name, kCardWidth, kCardHeight,
                     [&category](cairo_t* cr) { drawCard(cr, category); }});
  }
  return cards;
}

}  // namespace assets
