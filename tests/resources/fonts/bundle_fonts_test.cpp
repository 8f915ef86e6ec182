/*
 * Checks the font set described by fonts/fonts.json in the bundle that QUOTES_BUNDLE names. Each
 * font name the app uses must map to a face of its own, and every face must cover every character
 * the quotes use. The font registry must also resolve each name to the face its file holds. The
 * suite reads the manifest once before its tests, and the helpers map names to file-and-index
 * faces and have fontconfig read a face straight from its file.
 */
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/drawing/font_registry.h"
#include "tests/support/app_font_names.h"
#include "tests/support/loaded_face.h"

namespace {

using testing_support::kAppFontNames;

// The characters the quotes are written with.
const std::u32string kQuoteCharacters =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 !%&'*,-./:;?"
    U"\u2019\u2013\u2018\u2026\u2014\u201C";

// A face is a file in the bundle's fonts folder plus its index inside that file. The defaulted
// comparison lets faces key maps and sets.
struct Face {
  std::string file;
  unsigned index = 0;
  friend auto operator<=>(const Face&, const Face&) = default;
};

class BundleFonts : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* bundle = std::getenv("QUOTES_BUNDLE");
    // The variable must name the bundle's root, which holds fonts/fonts.json.
    ASSERT_NE(bundle, nullptr) << "QUOTES_BUNDLE names the assembled bundle";
    bundlePath_ = bundle;
    std::ifstream stream(std::filesystem::path(bundlePath_) / "fonts/fonts.json");
    ASSERT_TRUE(stream) << "no fonts/fonts.json in " << bundlePath_;
    manifest_ = nlohmann::json::parse(stream);
  }

  static std::string pathOf(const std::string& file) {
    return (std::filesystem::path(bundlePath_) / "fonts" / file).string();
  }

  // The face as fontconfig reads it from the bundled file.
  static std::unique_ptr<FcPattern, void (*)(FcPattern*)> query(const Face& face) {
    // count receives the number of faces in the file and is not used. The pattern is null when
    // fontconfig cannot read the face, and FcPatternDestroy frees it.
    int count = 0;
    return {FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(pathOf(face.file).c_str()), face.index,
                            nullptr, &count),
            FcPatternDestroy};
  }

  static std::map<std::string, Face> namedFaces() {
    std::map<std::string, Face> faces;
    for (const auto& [name, entry] : manifest_["names"].items()) {
      // An entry without an index means face 0 of its file.
      faces[name] = {entry["file"].get<std::string>(), entry.value("index", 0u)};
    }
    return faces;
  }

  static std::string bundlePath_;
  static nlohmann::json manifest_;
};

std::string BundleFonts::bundlePath_;
nlohmann::json BundleFonts::manifest_;

TEST_F(BundleFonts, EveryNameTheAppAsksForHasItsOwnFace) {
  const auto faces = namedFaces();
  std::map<Face, std::string> owner;
  for (const auto& name : kAppFontNames) {
    SCOPED_TRACE(name);
    const auto found = faces.find(name);
    ASSERT_NE(found, faces.end());
    // emplace fails when an earlier name already owns the face, and the expectation then names
    // both. A name listed twice finds itself as owner and passes.
    const auto [other, inserted] = owner.emplace(found->second, name);
    if (!inserted) {
      EXPECT_EQ(other->second, name) << "shares its face with " << other->second;
    }
  }
  // Of the 64 names, one appears twice, which leaves 63 distinct faces.
  EXPECT_EQ(owner.size(), 63u);  // 64 entries, one name twice
}

TEST_F(BundleFonts, EveryFaceHasAGlyphForEveryCharacterOfTheQuotes) {
  std::set<Face> faces;
  // Listed files are checked at face 0. The set merges them with the named faces so that each face
  // is queried once.
  for (const auto& file : manifest_["files"]) {
    faces.insert({file.get<std::string>(), 0});
  }
  for (const auto& [name, face] : namedFaces()) {
    faces.insert(face);
  }
  for (const auto& face : faces) {
    SCOPED_TRACE(face.file);
    const auto pattern = query(face);
    ASSERT_NE(pattern, nullptr);
    FcCharSet* characters = nullptr;
    ASSERT_EQ(FcPatternGetCharSet(pattern.get(), FC_CHARSET, 0, &characters), FcResultMatch);
    std::string missing;
    for (const char32_t character : kQuoteCharacters) {
      if (!FcCharSetHasChar(characters, character)) {
        char code[16];
        // Each missing character is added as " U+XXXX", so a failure lists them all.
        std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(character));
        missing += code;
      }
    }
    EXPECT_EQ(missing, "");
  }
}

// The description a name is given must select that name's file among all the fonts the map
// knows, the system's included.
TEST_F(BundleFonts, EveryNameDrawsTheFaceItsFileHolds) {
  platform::FontRegistry registry(bundlePath_);
  for (const auto& [name, face] : namedFaces()) {
    SCOPED_TRACE(name);
    const auto pattern = query(face);
    ASSERT_NE(pattern, nullptr);
    FcChar8* expected = nullptr;
    ASSERT_EQ(FcPatternGetString(pattern.get(), FC_POSTSCRIPT_NAME, 0, &expected), FcResultMatch);

    const PangoFontDescription* description = registry.faceNamed(name);
    ASSERT_NE(description, nullptr);
    // The registry's description is copied before a size is set on it. The face loaded at 34 units
    // must carry the PostScript name fontconfig read from the file.
    PangoFontDescription* sized = pango_font_description_copy(description);
    pango_font_description_set_absolute_size(sized, 34 * PANGO_SCALE);
    EXPECT_EQ(loadedFace(registry.fontMap(), sized).postScriptName,
              reinterpret_cast<const char*>(expected));
    pango_font_description_free(sized);
  }
}

}  // namespace
