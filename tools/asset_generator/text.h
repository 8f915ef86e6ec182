#pragma once

#include <cairo.h>

#include <string>

#include "tools/asset_generator/colour.h"

namespace assets {

enum class Alignment { left, centre };

// Lays text out in a box of the given width (wrapping at words) and draws it with its block
// centred vertically on centreY. font is a Pango description such as "League Spartan Bold".
void drawText(cairo_t* cr, const std::string& text, const std::string& font, double size, double x,
              double centreY, double width, Alignment alignment, const Colour& colour,
              double alpha = 1);

}  // namespace assets
