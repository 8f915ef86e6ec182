#pragma once

#include <pango/pango.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

using FcConfig = struct _FcConfig;

namespace platform {

// UIFont's system font. The bundle carries its faces, so it looks the same on every machine.
inline constexpr const char* kSystemFontFamily = "Roboto";

// The fonts a bundle ships: the faces that <bundle>/fonts/fonts.json lists, loaded into a
// fontconfig configuration of their own beside the system's fonts, with the Pango description
// that selects each PostScript name's face in that configuration.
class FontRegistry {
 public:
  explicit FontRegistry(const std::string& bundlePath);
  ~FontRegistry();
  FontRegistry(const FontRegistry&) = delete;
  FontRegistry& operator=(const FontRegistry&) = delete;

  // The registry of the main bundle, made on first use in each platform environment.
  static FontRegistry& shared();

  // Knows the bundle's fonts and the system's.
  PangoFontMap* fontMap() const { return fontMap_; }

  // The face a PostScript name draws with (family, weight, style and stretch; no size), or
  // nullptr when the manifest lacks the name. A missing name is reported once.
  const PangoFontDescription* faceNamed(std::string_view postScriptName);

 private:
  using Description = std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)>;

  void loadManifest(const std::string& fontsFolder);

  FcConfig* config_ = nullptr;
  PangoFontMap* fontMap_ = nullptr;
  std::map<std::string, Description, std::less<>> faces_;
  std::mutex warnedMutex_;
  std::set<std::string, std::less<>> warned_;
};

// The font map every text of the app is laid out with.
PangoFontMap* bundleFontMap();

}  // namespace platform
