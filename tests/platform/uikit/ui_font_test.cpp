/*
 * Checks that UIFont names resolve through the bundle's font map to the intended faces at absolute
 * Pango sizes, that unknown names fall back to the system face with one diagnostic each, and that
 * resizing keeps the face. BrokenBundle builds a FontRegistry on a temporary folder with a missing
 * or faulty manifest and expects a readable line plus a working font map, while the FontManifest
 * test feeds parse one ill-typed field at a time.
 */
#include "platform/uikit/ui_font.h"

#include <gtest/gtest.h>
#include <pango/pango.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/drawing/font_manifest.h"
#include "platform/drawing/font_registry.h"
#include "tests/support/diagnostic_recorder.h"
#include "tests/support/loaded_face.h"

namespace {

// Counts every occurrence of needle, not lines: each search restarts one character past the last
// match, so overlapping matches count, e.g. "aa" in "aaa" gives 2.
int countLines(const std::string& text, const std::string& needle) {
  int count = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

// Resolves the font's Pango description against the bundle font map, giving the face that would
// really be drawn rather than the one asked for.
LoadedFace drawnFace(const UIFont& font) {
  return loadedFace(platform::bundleFontMap(), font.fontFace()->description());
}

struct NamedFace {
  const char* name;
  const char* postScriptName;  // of the face the bundle maps it to
};

// Names asked for, each with the PostScript name of the face it must draw; some map to a face of
// another family.
constexpr NamedFace kNamedFaces[] = {
    {"Poppins-SemiBold", "LeagueSpartan-SemiBold"},   {"Comfortaa-Bold", "Comfortaa-Bold"},
    {"Roboto-BoldCondensed", "RobotoCondensed-Bold"}, {"Mostery", "BlankenburgUNZ1A"},
    {"BebasNeue-Regular", "BebasNeueRegular"},  // its package also installs a "Book" of equal
                                                // weight
};

TEST(UIFont, ANamedFontDrawsItsOwnFaceAtItsSize) {
  for (const auto& expected : kNamedFaces) {
    SCOPED_TRACE(expected.name);
    const auto font = UIFont::fontWithName(expected.name, 34);
    EXPECT_EQ(font->fontName(), expected.name);
    EXPECT_EQ(font->pointSize(), 34);
    // Sizes are absolute and in Pango units: 34 points is 34 × PANGO_SCALE = 34 × 1024 = 34816.
    EXPECT_TRUE(pango_font_description_get_size_is_absolute(font->fontFace()->description()));
    EXPECT_EQ(pango_font_description_get_size(font->fontFace()->description()), 34 * PANGO_SCALE);
    const auto face = drawnFace(*font);
    EXPECT_EQ(face.postScriptName, expected.postScriptName);
  }
}

// Two names of one family must not collapse onto one face; the slant checks confirm the italic
// really is italic.
TEST(UIFont, NamesOfOneFamilyInDifferentStylesDrawDifferentFaces) {
  const auto regular = drawnFace(*UIFont::fontWithName("Chapaza-Regular", 20));
  const auto italic = drawnFace(*UIFont::fontWithName("ChapazaItalic-Italic", 20));
  EXPECT_EQ(regular.postScriptName, "EBGaramond12-Regular");
  EXPECT_EQ(italic.postScriptName, "EBGaramond12-Italic");
  EXPECT_EQ(regular.slant, FC_SLANT_ROMAN);
  EXPECT_EQ(italic.slant, FC_SLANT_ITALIC);

  const auto light = drawnFace(*UIFont::fontWithName("GeosansLight", 20));
  const auto black = drawnFace(*UIFont::fontWithName("MADEBruno", 20));
  EXPECT_EQ(light.postScriptName, "LeagueSpartan-Light");
  EXPECT_EQ(black.postScriptName, "LeagueSpartan-Black");
}

// Two requests for one missing name plus a resize of it log that name once, and a second missing
// name gets its own line; the fallback keeps the requested name and size but draws the system
// regular face.
TEST(UIFont, AMissingNameDrawsTheSystemFontAndWarnsOnce) {
  testing_support::DiagnosticRecorder recorder;
  const auto font = UIFont::fontWithName("NoSuchFace-Regular", 21);
  const auto again = UIFont::fontWithName("NoSuchFace-Regular", 30);
  const auto resized = font->fontWithSize(12);
  const auto other = UIFont::fontWithName("AnotherMissingFace", 21);
  const std::string log = recorder.text();

  EXPECT_EQ(countLines(log, "\"NoSuchFace-Regular\""), 1) << log;
  EXPECT_EQ(countLines(log, "\"AnotherMissingFace\""), 1) << log;
  EXPECT_EQ(font->fontName(), "NoSuchFace-Regular");
  EXPECT_EQ(resized->pointSize(), 12);
  EXPECT_EQ(drawnFace(*font).postScriptName, "Roboto-Regular");
  EXPECT_EQ(drawnFace(*resized).postScriptName, "Roboto-Regular");
}

// A default-constructed font has an empty name and 17 points.
TEST(UIFont, SystemFontsAndThePlainInit) {
  const UIFont plain;
  EXPECT_EQ(plain.fontName(), "");
  EXPECT_EQ(plain.pointSize(), 17);
  EXPECT_EQ(pango_font_description_get_size(plain.fontFace()->description()), 17 * PANGO_SCALE);
  EXPECT_EQ(drawnFace(plain).postScriptName, "Roboto-Regular");

  // Resizing a bold system font from 15 to 40 points keeps it bold.
  const auto bold = UIFont::boldSystemFontOfSize(15)->fontWithSize(40);
  EXPECT_EQ(bold->pointSize(), 40);
  EXPECT_EQ(drawnFace(*bold).postScriptName, "Roboto-Bold");
  EXPECT_EQ(drawnFace(*UIFont::systemFontOfSize(15)).postScriptName, "Roboto-Regular");
}

TEST(UIFont, ANamedFontKeepsItsFaceWhenResized) {
  const auto font = UIFont::fontWithName("Adam-Bold", 34)->fontWithSize(18);
  EXPECT_EQ(font->fontName(), "Adam-Bold");
  EXPECT_EQ(pango_font_description_get_size(font->fontFace()->description()), 18 * PANGO_SCALE);
  EXPECT_EQ(drawnFace(*font).postScriptName, "LeagueSpartan-Bold");
}

// A broken bundle costs the named faces, never the app: one clear line, then the system font.
class BrokenBundle : public testing::Test {
 protected:
  // The folder name joins the process id and the test name so concurrent runs and separate tests
  // use separate files; only fonts/ is created, and a manifest exists only once a test writes one.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("quotes-font-test-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_ / "fonts");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void writeManifest(const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the registry reads it.
    std::ofstream(folder_ / "fonts/fonts.json") << text;
  }

  // Builds a registry on the folder and returns what it reported.
  std::string openRegistry() {
    // The registry lives in an inner scope so it is destroyed before the recorder's text is taken,
    // catching anything it reports on teardown; every broken case must lose the named face yet
    // still yield a font map.
    testing_support::DiagnosticRecorder recorder;
    {
      platform::FontRegistry registry(folder_.string());
      EXPECT_EQ(registry.faceNamed("Comfortaa-Bold"), nullptr);
      EXPECT_NE(registry.fontMap(), nullptr);
    }
    return recorder.text();
  }

  std::filesystem::path folder_;
};

TEST_F(BrokenBundle, MissingManifest) {
  const auto log = openRegistry();
  EXPECT_NE(log.find("fonts/fonts.json is missing"), std::string::npos) << log;
}

TEST_F(BrokenBundle, UnreadableManifest) {
  writeManifest("{\"names\": {");
  const auto log = openRegistry();
  EXPECT_NE(log.find("cannot be read"), std::string::npos) << log;
}

TEST_F(BrokenBundle, AManifestOfTheWrongShapeIsNoManifest) {
  writeManifest("[]");
  const auto log = openRegistry();
  EXPECT_NE(log.find("fonts/fonts.json cannot be read (it is not a JSON object)"),
            std::string::npos)
      << log;
}

// Each entry of the wrong kind is left out with a line naming the field; the rest is kept.
TEST(FontManifest, EachFieldOfTheWrongKindIsLeftOutWithALineNamingIt) {
  struct Case {
    const char* json;
    const char* field;  // named in the one line
  };
  // Each case spoils one field: a wrong type, a negative or fractional index, an index of
  // 4294967296 (one past the largest 32-bit unsigned value), or a null entry in files.
  const Case cases[] = {
      {R"({"names": []})", R"("names" is not an object)"},
      {R"({"names": {"Bad": {"file": "b.ttf", "index": "zero"}}})", R"("names"."Bad"."index")"},
      {R"({"names": {"Bad": {"file": "b.ttf", "index": -1}}})", R"("names"."Bad"."index")"},
      {R"({"names": {"Bad": {"file": "b.ttf", "index": 1.5}}})", R"("names"."Bad"."index")"},
      {R"({"names": {"Bad": {"file": "b.ttf", "index": 4294967296}}})", R"("names"."Bad"."index")"},
      {R"({"names": {"Bad": {"file": 7}}})", R"("names"."Bad"."file")"},
      {R"({"names": {"Bad": "b.ttf"}})", R"("names"."Bad"."file")"},
      {R"({"files": "b.ttf"})", R"("files" is not a list)"},
      {R"({"files": ["a.ttf", null]})", R"("files"[1])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // parse reports on stderr, so this test captures it instead of using a recorder.
    testing::internal::CaptureStderr();
    const auto manifest = platform::FontManifest::parse(c.json, "fonts.json");
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(manifest);
    EXPECT_NE(log.find(std::string("fonts.json: ") + c.field), std::string::npos) << log;
    // Exactly one newline, so one line per bad field.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    for (const auto& face : manifest->faces)
      EXPECT_NE(face.name, "Bad");
  }
  // A missing index defaults to 0, faces come out in the order written, and files is kept as
  // given.
  const auto good = platform::FontManifest::parse(
      R"({"names": {"A": {"file": "a.ttc", "index": 2}, "B": {"file": "b.ttf"}}, "files": ["c"]})",
      "fonts.json");
  ASSERT_TRUE(good);
  ASSERT_EQ(good->faces.size(), 2u);
  EXPECT_EQ(good->faces[0].index, 2u);
  EXPECT_EQ(good->faces[1].index, 0u);
  EXPECT_EQ(good->files, std::vector<std::string>{"c"});
}

TEST_F(BrokenBundle, MissingFontFile) {
  // The manifest is valid, but the file its name points to is not in the folder.
  writeManifest(R"({"files": [], "names": {"Comfortaa-Bold": {"file": "Gone.ttf"}}})");
  const auto log = openRegistry();
  EXPECT_NE(log.find("Gone.ttf cannot be loaded"), std::string::npos) << log;
}

}  // namespace
