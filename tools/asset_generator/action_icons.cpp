/*
 * Draws the reader's action icons as cairo line art in a 24-point square, each a Picture pairing a
 * name, the size and a draw function. prepare sets the pen before each drawing, because colour,
 * width, caps and joins stay on the cairo context between calls. The share icon is drawn twice,
 * white and dark grey. Capture-free lambdas do this, converting to the plain function pointer
 * icon() takes.
 */
#include "tools/asset_generator/action_icons.h"

#include <cmath>
#include <numbers>

#include "tools/asset_generator/colour.h"

namespace assets {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSize = 24;
constexpr double kLine = 2;
const Colour kLight{1, 1, 1};
const Colour kDark{0.16, 0.16, 0.2};

// Corners are added clockwise from the top right. cairo_arc joins each corner to the last with a
// straight line, which makes the sides, and the fresh sub-path keeps any earlier point from being
// joined to the first corner.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void prepare(cairo_t* cr, const Colour& colour) {
  setSource(cr, colour);
  cairo_set_line_width(cr, kLine);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// A tray open at the top with an arrow leaving it upwards.
void drawShare(cairo_t* cr, const Colour& colour) {
  prepare(cr, colour);
  // The tray's top stops at x 8 and 16, leaving a gap for the arrow. Its shaft runs from y 14 to 3
  // and ends under the head's tip at y 2.5.
  cairo_move_to(cr, 8, 9);
  cairo_line_to(cr, 5, 9);
  cairo_line_to(cr, 5, 21);
  cairo_line_to(cr, 19, 21);
  cairo_line_to(cr, 19, 9);
  cairo_line_to(cr, 16, 9);
  cairo_stroke(cr);
  cairo_move_to(cr, 12, 14);
  cairo_line_to(cr, 12, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 8, 6.5);
  cairo_line_to(cr, 12, 2.5);
  cairo_line_to(cr, 16, 6.5);
  cairo_stroke(cr);
}

void drawBack(cairo_t* cr) {
  prepare(cr, kLight);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, 15, 4);
  cairo_line_to(cr, 7, 12);
  cairo_line_to(cr, 15, 20);
  cairo_stroke(cr);
}

// Two sheets, one over the other.
void drawCopy(cairo_t* cr) {
  prepare(cr, kDark);
  roundedRect(cr, 8, 8, 12, 13, 2);
  cairo_stroke(cr);
  // The back sheet is an open outline round its top and left. It ends at y 17, to the left of the
  // front sheet's edge at x 8.
  cairo_move_to(cr, 16, 5);
  cairo_line_to(cr, 16, 4.5);
  cairo_arc_negative(cr, 14, 4.5, 2, 0, -kPi / 2);
  cairo_line_to(cr, 6, 2.5);
  cairo_arc_negative(cr, 6, 4.5, 2, -kPi / 2, -kPi);
  cairo_line_to(cr, 4, 15);
  cairo_arc_negative(cr, 6, 15, 2, kPi, kPi / 2);
  cairo_line_to(cr, 5, 17);
  cairo_stroke(cr);
}

// An arrow coming down into a tray.
void drawSave(cairo_t* cr) {
  prepare(cr, kDark);
  cairo_move_to(cr, 4, 15);
  cairo_line_to(cr, 4, 20);
  cairo_line_to(cr, 20, 20);
  cairo_line_to(cr, 20, 15);
  cairo_stroke(cr);
  cairo_move_to(cr, 12, 3);
  cairo_line_to(cr, 12, 15);
  cairo_stroke(cr);
  cairo_move_to(cr, 7.5, 10.5);
  cairo_line_to(cr, 12, 15);
  cairo_line_to(cr, 16.5, 10.5);
  cairo_stroke(cr);
}

// A speaker with two waves.
void drawSpeak(cairo_t* cr) {
  prepare(cr, kDark);
  cairo_move_to(cr, 3, 9);
  cairo_line_to(cr, 7, 9);
  cairo_line_to(cr, 12, 4.5);
  cairo_line_to(cr, 12, 19.5);
  cairo_line_to(cr, 7, 15);
  cairo_line_to(cr, 3, 15);
  cairo_close_path(cr);
  // Filling and then stroking the same path gives the speaker body round corners and half a line's
  // width more on each side.
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
  // The stroke cleared the path, so each wave arc starts at its own end without a joining line;
  // both arcs span 90 degrees round (12, 12).
  cairo_arc(cr, 12, 12, 4.5, -kPi / 4, kPi / 4);
  cairo_stroke(cr);
  cairo_arc(cr, 12, 12, 8.5, -kPi / 4, kPi / 4);
  cairo_stroke(cr);
}

Picture icon(const char* name, void (*draw)(cairo_t*)) {
  return Picture{name, kSize, kSize, draw};
}

}  // namespace

std::vector<Picture> actionIcons() {
  return {
      icon("shareIcon", [](cairo_t* cr) { drawShare(cr, kLight); }),
      icon("backIcon", drawBack),
      icon("copyIcon", drawCopy),
      icon("saveIcon", drawSave),
      icon("speakIcon", drawSpeak),
      icon("shareMoreIcon", [](cairo_t* cr) { drawShare(cr, kDark); }),
  };
}

}  // namespace assets
