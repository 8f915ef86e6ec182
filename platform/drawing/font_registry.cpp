/*
 * Builds one fontconfig configuration that holds the system's fonts and the bundle's, and a Pango
 * font map that uses it. loadManifest reads fonts.json and adds scan rules that give each named
 * face a family of its own. It then loads each file once and matches the scanned patterns back to
 * names by file and face index, keeping one Pango description per PostScript name. faceNamed looks
 * names up in that table and logs each missing name once, under a mutex.
 */
#include "platform/drawing/font_registry.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <filesystem>
#include <vector>

#include "platform/drawing/font_manifest.h"
#include "platform/foundation/ns_bundle.h"
#include "platform/foundation/ns_log.h"
#include "platform/foundation/platform_environment.h"
#include "platform/foundation/regular_file.h"

namespace platform {

namespace {

// fonts.json is a table of a few dozen lines; anything far larger is not one.
constexpr std::size_t kMaximumManifestSize = 1 << 20;

const FcChar8* fcString(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

// The family a bundled face is known by in the registry's configuration.
std::string familyOf(const std::string& path, unsigned index) {
  // Face.otf at index 0 ends its family in "Face.otf 0"; only the file's name is used, not its
  // folder.
  return "Quotes bundle " + std::filesystem::path(path).filename().string() + " " +
         std::to_string(index);
}

// Escapes the characters that would break the rule's XML, so that a path containing & or < still
// parses.
std::string xmlEscaped(const std::string& text) {
  std::string escaped;
  for (const char character : text) {
    switch (character) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += character;
    }
  }
  return escaped;
}

// A scan rule that names the face at path and index by familyOf().
std::string familyRule(const std::string& path, unsigned index) {
  // assign_replace drops the families read from the file, so the face answers only to the family
  // its rule gives it.
  return "<match target=\"scan\"><test name=\"file\"><string>" + xmlEscaped(path) +
         "</string></test><test name=\"index\"><int>" + std::to_string(index) +
         "</int></test><edit name=\"family\" mode=\"assign_replace\"><string>" +
         xmlEscaped(familyOf(path, index)) + "</string></edit></match>";
}

}  // namespace

FontRegistry::FontRegistry(const std::string& bundlePath) {
  // Starts from the system's configuration and fonts, so the bundle's fonts are added beside them.
  config_ = FcInitLoadConfigAndFonts();
  loadManifest((std::filesystem::path(bundlePath) / "fonts").string());
  // The font map is made after loadManifest and then pointed at config_, so it sees the fonts
  // added there.
  fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config_);
}

FontRegistry::~FontRegistry() {
  g_object_unref(fontMap_);
  // The font map that uses the configuration is released before the configuration is destroyed.
  FcConfigDestroy(config_);
}

FontRegistry& FontRegistry::shared() {
  // The main bundle's fonts, loaded once per environment.
  struct BundleFonts {
    // Built on the first shared() call in each environment, which then keeps it.
    FontRegistry registry{NSBundle::mainBundle()->bundlePath()};
  };
  return Environment::current().part<BundleFonts>().registry;
}

void FontRegistry::loadManifest(const std::string& fontsFolder) {
  const auto manifestPath = (std::filesystem::path(fontsFolder) / "fonts.json").string();
  const auto read = readRegularFile(manifestPath, kMaximumManifestSize);
  // A missing manifest gets its own message; any other status that is not ok logs the reader's
  // problem text.
  if (read.status == FileReadStatus::missing) {
    NSLog("The font manifest %s is missing: every font draws as the system font.",
          manifestPath.c_str());
    return;
  }
  if (read.status != FileReadStatus::ok) {
    NSLog("The font manifest %s cannot be read (%s): every font draws as the system font.",
          manifestPath.c_str(), read.problem.c_str());
    return;
  }
  const auto manifest = FontManifest::parse(read.contents, manifestPath);
  // parse has already logged why, so only the system's fonts remain.
  if (!manifest)
    return;
  const auto fileAt = [&](const std::string& file) {
    return (std::filesystem::path(fontsFolder) / file).string();
  };

  struct NamedFace {
    std::string name;
    std::string path;
    unsigned index;
  };
  std::vector<NamedFace> namedFaces;
  for (const auto& face : manifest->faces)
    namedFaces.push_back({face.name, fileAt(face.file), face.index});

  // A system that has the same family installed may hold sibling faces that tie with a bundled
  // face on family, weight, style and stretch (a "Book" beside a "Regular", optical sizes).
  // Each named face therefore gets a family of its own while fontconfig scans it.
  std::string rules = "<fontconfig>";
  for (const auto& face : namedFaces) {
    rules += familyRule(face.path, face.index);
  }
  rules += "</fontconfig>";
  // The rules are loaded before any file is added, because they apply while fontconfig scans each
  // file.
  FcConfigParseAndLoadFromMemory(config_, fcString(rules), FcTrue);

  std::vector<std::string> paths;
  for (const auto& file : manifest->files)
    paths.push_back(fileAt(file));
  // Named faces' files come after the manifest's "files" list; a path that appears in both is
  // added only once.
  for (const auto& face : namedFaces) {
    paths.push_back(face.path);
  }
  std::set<std::string> loaded;
  for (const auto& path : paths) {
    if (loaded.contains(path)) {
      continue;
    }
    // A path that fails is not marked as loaded, so a repeat of it is tried again and logged
    // again.
    if (FcConfigAppFontAddFile(config_, fcString(path))) {
      loaded.insert(path);
    } else {
      NSLog("The font file %s cannot be loaded: its names draw as the system font.", path.c_str());
    }
  }

  // What fontconfig scanned: weight, style and stretch from each file, the family of its rule.
  std::map<std::pair<std::string, int>, FcPattern*> scanned;
  // FcSetApplication holds only the fonts added here, each one scanned under the rules above.
  if (FcFontSet* set = FcConfigGetFonts(config_, FcSetApplication); set != nullptr) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      int index = 0;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
          FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index) == FcResultMatch) {
        // The key has the same shape as the lookup below, built from face.path and face.index.
        scanned[{reinterpret_cast<const char*>(file), index}] = set->fonts[i];
      }
    }
  }
  for (const auto& face : namedFaces) {
    // A file that failed to load has already been logged, so its names are skipped here without
    // another message.
    if (!loaded.contains(face.path)) {
      continue;
    }
    const auto found = scanned.find({face.path, static_cast<int>(face.index)});
    if (found == scanned.end()) {
      NSLog("The font file %s has no face %u: \"%s\" draws as the system font.", face.path.c_str(),
            face.index, face.name.c_str());
      continue;
    }
    // With size left out, the description selects the family, weight, style and stretch; emplace
    // keeps the first entry if a name repeats.
    faces_.emplace(face.name,
                   Description(pango_fc_font_description_from_pattern(found->second, false),
                               pango_font_description_free));
  }
}

const PangoFontDescription* FontRegistry::faceNamed(std::string_view postScriptName) {
  // faces_ is filled only by the constructor, and lookups read it without the mutex, which guards
  // only warned_.
  if (const auto found = faces_.find(postScriptName); found != faces_.end()) {
    return found->second.get();
  }
  std::lock_guard lock(warnedMutex_);
  // emplace reports false for a name already in the set, so each missing name is logged once per
  // registry.
  if (warned_.emplace(postScriptName).second) {
    NSLog("No font named \"%.*s\" in the bundle: it draws as the system font.",
          static_cast<int>(postScriptName.size()), postScriptName.data());
  }
  return nullptr;
}

PangoFontMap* bundleFontMap() {
  // The first call in an environment builds the shared registry and loads the bundle's fonts.
  return FontRegistry::shared().fontMap();
}

}  // namespace platform
