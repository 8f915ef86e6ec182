/*
 * Makes FontFace objects from Pango font descriptions. named copies the registry's face, and
 * system builds one in the system family at regular or bold weight. Both pass through sized, which
 * sets an absolute size and hands the description to a FontFace that frees it when destroyed.
 */
#include "platform/drawing/font_face.h"

#include <pango/pango.h>

#include "platform/drawing/font_registry.h"

namespace platform {
namespace {

// Absolute: the canvas draws in points, so one point is one unit whatever the screen's dpi.
std::unique_ptr<FontFace> sized(PangoFontDescription* description, CGFloat pointSize) {
  // Pango sizes are in PANGO_SCALE units, so 12 points becomes 12 * PANGO_SCALE.
  pango_font_description_set_absolute_size(description, pointSize * PANGO_SCALE);
  return std::make_unique<FontFace>(description);
}

}  // namespace

std::unique_ptr<FontFace> FontFace::named(std::string_view postScriptName, CGFloat pointSize) {
  const PangoFontDescription* face = FontRegistry::shared().faceNamed(postScriptName);
  if (face == nullptr)
    return nullptr;
  // The registry keeps ownership of its description, so a copy takes the size.
  return sized(pango_font_description_copy(face), pointSize);
}

std::unique_ptr<FontFace> FontFace::system(Weight weight, CGFloat pointSize) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, kSystemFontFamily);
  pango_font_description_set_weight(
      description, weight == Weight::bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  return sized(description, pointSize);
}

FontFace::FontFace(_PangoFontDescription* description) : description_(description) {}

FontFace::~FontFace() {
  pango_font_description_free(description_);
}

}  // namespace platform
