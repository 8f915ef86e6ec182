/*
 * Builds the fixed Pango font descriptions that the platform's own chrome draws with. Each is
 * created on its first call, kept in a function-local static and returned by pointer. The two
 * alert button faces reuse the bar button and alert title faces.
 */
#include "platform/uikit/system_fonts.h"

namespace platform {
namespace {

PangoFontDescription* makeFont(double points, PangoWeight weight) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, "sans-serif");
  pango_font_description_set_weight(font, weight);
  // Absolute size is given in device units times PANGO_SCALE, so 17 becomes 17 * PANGO_SCALE and
  // is not scaled by screen resolution.
  pango_font_description_set_absolute_size(font, points * PANGO_SCALE);
  return font;
}

}  // namespace

// Made once and kept for the life of the process, like the phone's system fonts.
const PangoFontDescription* statusBarFont() {
  static PangoFontDescription* font = makeFont(15, PANGO_WEIGHT_SEMIBOLD);
  return font;
}

const PangoFontDescription* barButtonFont() {
  static PangoFontDescription* font = makeFont(17, PANGO_WEIGHT_NORMAL);
  return font;
}

const PangoFontDescription* alertTitleFont() {
  static PangoFontDescription* font = makeFont(17, PANGO_WEIGHT_SEMIBOLD);
  return font;
}

const PangoFontDescription* alertMessageFont() {
  static PangoFontDescription* font = makeFont(13, PANGO_WEIGHT_NORMAL);
  return font;
}

const PangoFontDescription* alertButtonFont() {
  return barButtonFont();
}

const PangoFontDescription* alertCancelButtonFont() {
  return alertTitleFont();
}

}  // namespace platform
