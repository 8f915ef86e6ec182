#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/coregraphics/cg_geometry.h"
#include "platform/drawing/font_face.h"

// A face at a size. Named faces come from the bundle's font manifest; a name the manifest lacks
// draws as the system font (and is reported once), where the phone would give no font at all.
class UIFont {
  struct Private {};

 public:
  // The phone's plain init: no name; drawn as the system font at 17 points.
  UIFont();

  static std::shared_ptr<UIFont> fontWithName(std::string_view name, CGFloat pointSize);
  static std::shared_ptr<UIFont> systemFontOfSize(CGFloat pointSize);
  static std::shared_ptr<UIFont> boldSystemFontOfSize(CGFloat pointSize);

  // The PostScript name asked for; "" for the plain init and the system fonts.
  const std::string& fontName() const { return name_; }
  CGFloat pointSize() const { return pointSize_; }
  std::shared_ptr<UIFont> fontWithSize(CGFloat pointSize) const;

  // This face at pointSize, as the drawing layer lays text out with it.
  const platform::FontFace* fontFace() const { return face_.get(); }

  enum class Kind { system, boldSystem, named };
  UIFont(Private, Kind kind, std::string name, CGFloat pointSize);

 private:
  Kind kind_;
  std::string name_;
  CGFloat pointSize_;
  std::unique_ptr<platform::FontFace> face_;
};
