#pragma once

#include <memory>
#include <string_view>

#include "platform/coregraphics/cg_geometry.h"

// Pango's description of a face, declared only: its header stays inside the drawing layer.
struct _PangoFontDescription;

namespace platform {

// A face at an absolute size in points: what text is laid out with. The toolkit holds it as a
// handle; the drawing layer's sources (and tests that look inside) read its Pango description.
class FontFace {
 public:
  enum class Weight { regular, bold };

  // The bundle's face for a PostScript name, or nullptr when the bundle lacks the name (the
  // registry reports that once).
  static std::unique_ptr<FontFace> named(std::string_view postScriptName, CGFloat pointSize);
  // The system font: the bundle's Roboto.
  static std::unique_ptr<FontFace> system(Weight weight, CGFloat pointSize);

  // Owns `description`, whose size is taken as absolute, in points.
  explicit FontFace(_PangoFontDescription* description);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  _PangoFontDescription* description() const { return description_; }

 private:
  _PangoFontDescription* description_;
};

}  // namespace platform
