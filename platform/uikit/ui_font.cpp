/*
 * Makes fonts as shared objects, each holding a drawing-layer face that is resolved once, when the
 * font is built. The factories and fontWithSize all go through the Private-tagged constructor,
 * which records the kind, name and size and then asks faceOf for the face.
 */
#include "platform/uikit/ui_font.h"

namespace {

constexpr CGFloat kPlainFontSize = 17;

std::unique_ptr<platform::FontFace> faceOf(UIFont::Kind kind, std::string_view name,
                                           CGFloat pointSize) {
  if (kind == UIFont::Kind::named) {
    if (auto face = platform::FontFace::named(name, pointSize))
      return face;
  }
  // This is reached for the system kinds and for a named font whose lookup returned null. Only
  // boldSystem gets the bold weight.
  return platform::FontFace::system(kind == UIFont::Kind::boldSystem
                                        ? platform::FontFace::Weight::bold
                                        : platform::FontFace::Weight::regular,
                                    pointSize);
}

}  // namespace

UIFont::UIFont() : UIFont(Private{}, Kind::system, "", kPlainFontSize) {}

UIFont::UIFont(Private, Kind kind, std::string name, CGFloat pointSize)
    : kind_(kind),
      name_(std::move(name)),
      pointSize_(pointSize),
      face_(faceOf(kind, name_, pointSize)) {}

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
