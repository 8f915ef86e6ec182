#include "platform/uikit/ui_font.h"

#include "platform/drawing/font_registry.h"

namespace {

constexpr CGFloat kPlainFontSize = 17;

PangoFontDescription* describe(UIFont::Kind kind, std::string_view name, CGFloat pointSize) {
  const PangoFontDescription* face =
      kind == UIFont::Kind::named ? platform::FontRegistry::shared().faceNamed(name) : nullptr;
  PangoFontDescription* description = nullptr;
  if (face != nullptr) {
    description = pango_font_description_copy(face);
  } else {
    description = pango_font_description_new();
    pango_font_description_set_family(description, platform::kSystemFontFamily);
    pango_font_description_set_weight(
        description, kind == UIFont::Kind::boldSystem ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  }
  // Absolute: the canvas draws in points, so one point is one unit whatever the screen's dpi.
  pango_font_description_set_absolute_size(description, pointSize * PANGO_SCALE);
  return description;
}

}  // namespace

UIFont::UIFont() : UIFont(Private{}, Kind::system, "", kPlainFontSize) {}

UIFont::UIFont(Private, Kind kind, std::string name, CGFloat pointSize)
    : kind_(kind),
      name_(std::move(name)),
      pointSize_(pointSize),
      description_(describe(kind, name_, pointSize), pango_font_description_free) {}

std::shared_ptr<UIFont> UIFont::fontWithName(std::string_view name, CGFloat pointSize) {
  return std::make_shared<UIFont>(Private{}, Kind::named, std::string(name), pointSize);
}

std::shared_ptr<UIFont> UIFont::systemFontOfSize(CGFloat pointSize) {
  return std::make_shared<UIFont>(Private{}, Kind::system, "", pointSize);
}

std::shared_ptr<UIFont> UIFont::boldSystemFontOfSize(CGFloat pointSize) {
  return std::make_shared<UIFont>(Private{}, Kind::boldSystem, "", pointSize);
}

std::shared_ptr<UIFont> UIFont::fontWithSize(CGFloat pointSize) const {
  return std::make_shared<UIFont>(Private{}, kind_, name_, pointSize);
}
