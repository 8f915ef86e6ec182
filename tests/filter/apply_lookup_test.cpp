/*
 * Tests applyLookup, which maps a picture's colours through a lookup image at a given strength on
 * an OpenGL ES 2 context and returns a new picture. Lookup images are built from colour functions
 * by lookupImage. Results are compared with the CPU reference lookupReference through expectClose,
 * which reports the worst pixel and checks that colour never exceeds alpha. Other tests cover
 * strength clamping, missing bitmaps, sizes GL cannot take and lookups of another size. They also
 * cover orientation and scale, byte order and padded rows, and the exact bytes of opaque results
 * by digest, with messages captured from stdout and stderr where they matter.
 */
#include "filter/apply_lookup.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/gles/eagl_context.h"
#include "tests/filter/lut_reference.h"
#include "tests/filter/pictures.h"

namespace {

// Converts a channel in [0, 1] to the nearest byte level.
std::uint8_t byte(double value) {
  // lround rounds halves away from zero, so 0.5 becomes 127.5 and then 128.
  return static_cast<std::uint8_t>(std::lround(value * 255));
}

// Far from the identity in every channel, with slopes no steeper than 2 as real grading lookups
// have: the program's medium-precision texture coordinates are off by a fraction of a texel, which
// a steeper lookup would magnify beyond any fixed tolerance.
Pixels strongLookup() {
  return lookupImage([](double red, double green, double blue) {
    // The slopes stay within 2: 1 − green has slope −1, blue² reaches 2 at blue 1, and red(2 −
    // red) reaches 2 at red 0.
    return Rgba{byte(1 - green), byte(blue * blue), byte(red * (2 - red)), 255};
  });
}

Pixels channelSwapLookup() {
  return lookupImage([](double red, double green, double blue) {
    // Each output channel takes another input channel: red from blue, green from red and blue from
    // green.
    return Rgba{byte(blue), byte(red), byte(green), 255};
  });
}

// Warmer, with lifted blacks: black maps to (26, 31, 13).
Pixels warmGradeLookup() {
  return lookupImage([](double red, double green, double blue) {
    // White maps to (255, 235, 166), since 0.92 × 255 rounds to 235 and 0.65 × 255 to 166.
    return Rgba{byte(0.1 + 0.9 * red), byte(0.12 + 0.8 * green), byte(0.05 + 0.6 * blue), 255};
  });
}

Pixels sCurveLookup() {
  // The smoothstep curve keeps 0, 0.5 and 1 fixed and flattens near the ends. At 0.25 it gives
  // 0.15625.
  const auto curve = [](double v) { return v * v * (3 - 2 * v); };
  return lookupImage([&](double red, double green, double blue) {
    return Rgba{byte(curve(red)), byte(curve(green)), byte(curve(blue)), 255};
  });
}

// Colour within `tolerance` levels per channel where alpha is at least `fromAlpha`, alpha exact
// everywhere, reported at the worst pixel; and colour at most alpha everywhere, as premultiplied
// colour must be.
void expectClose(const Pixels& actual, const Pixels& expected, int tolerance, int fromAlpha = 0) {
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  int worst = 0;
  // aboveAlpha counts offending pixels across the whole picture, whatever fromAlpha is.
  std::size_t worstX = 0, worstY = 0, aboveAlpha = 0;
  for (std::size_t y = 0; y < actual.height; ++y) {
    for (std::size_t x = 0; x < actual.width; ++x) {
      const Rgba a = actual.at(x, y), e = expected.at(x, y);
      // The comparison adds as 0 or 1.
      aboveAlpha += std::max({a.r, a.g, a.b}) > a.a;
      const int colour =
          a.a >= fromAlpha
              ? std::max({std::abs(a.r - e.r), std::abs(a.g - e.g), std::abs(a.b - e.b)})
              : 0;
      // Below fromAlpha the colour difference counts as 0. Any alpha mismatch makes the difference
      // 255, so alpha must match exactly to pass a tolerance below 255.
      const int difference = std::max(colour, 255 * (a.a != e.a));
      // Strict greater-than keeps the first of equal worst pixels in row order. With no difference
      // anywhere, the report names (0, 0).
      if (difference > worst) {
        worst = difference, worstX = x, worstY = y;
      }
    }
  }
  EXPECT_EQ(aboveAlpha, 0u) << "pixels with colour above alpha";
  const Rgba a = actual.at(worstX, worstY), e = expected.at(worstX, worstY);
  EXPECT_LE(worst, tolerance) << "at (" << worstX << ", " << worstY << "): got " << int(a.r) << " "
                              << int(a.g) << " " << int(a.b) << " " << int(a.a) << ", want "
                              << int(e.r) << " " << int(e.g) << " " << int(e.b) << " " << int(e.a);
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // Searching again from at + 1 counts overlapping matches, so "aa" occurs twice in "aaa".
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// One parameterised case: a function that builds the lookup, the strength, and the name gtest
// shows.
struct ReferenceCase {
  std::string name;
  Pixels (*lookup)();
  float strength;
  // PrintTo makes gtest print the case name instead of the struct's bytes.
  friend void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.name; }
};

class LookupAgainstCpuReference : public testing::TestWithParam<ReferenceCase> {};

// Translucent pictures, fully transparent pixels among them, against the lookup of their
// straight colour. Two levels: the GL rasteriser filters with fixed-point weights, the reference
// in floats. Where alpha is small, a level of premultiplied colour spans many levels of
// straight colour, so there only the validity of the colour is asked.
TEST_P(LookupAgainstCpuReference, AgreesWithinTwoLevelsKeepsAlphaAndStaysPremultiplied) {
  const Pixels picture = randomPicture(61, 37, 7);
  const Pixels lookup = GetParam().lookup();
  const auto result = applyLookup(makePicture(picture), makePicture(lookup), GetParam().strength);
  // The GL error is checked before the result, so it is reported even when the call returns null.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  ASSERT_TRUE(result);
  // Results are made at scale 1 whatever the input's scale.
  EXPECT_EQ(result->scale(), 1.0);
  expectClose(readPixels(*result), lookupReference(picture, lookup, GetParam().strength), 2, 32);
}

// Five lookups times three strengths give fifteen cases, each named by joining the two names, such
// as WarmGradeHalf.
std::vector<ReferenceCase> referenceCases() {
  const struct {
    const char* name;
    Pixels (*lookup)();
  } lookups[] = {{"Identity", identityLookup},
                 {"ChannelSwap", channelSwapLookup},
                 {"WarmGrade", warmGradeLookup},
                 {"SCurve", sCurveLookup},
                 {"Strong", strongLookup}};
  const struct {
    const char* name;
    float strength;
  } strengths[] = {{"None", 0.0f}, {"Half", 0.5f}, {"Full", 1.0f}};
  std::vector<ReferenceCase> cases;
  for (const auto& l : lookups) {
    for (const auto& s : strengths) {
      cases.push_back({std::string(l.name) + s.name, l.lookup, s.strength});
    }
  }
  return cases;
}

// gtest requires generated test names to be unique and made of letters, digits and underscores,
// which the joined names are.
INSTANTIATE_TEST_SUITE_P(Lookups, LookupAgainstCpuReference, testing::ValuesIn(referenceCases()),
                         [](const auto& test) { return test.param.name; });

TEST(ApplyLookup, TransparentPixelsStayTransparentThroughALookupThatLiftsBlacks) {
  Pixels picture = flatPicture(6, 4, {0, 0, 0, 0});
  // Premultiplied (40, 20, 10) at alpha 64 is straight (159, 80, 40), since 40 × 255 / 64 ≈ 159.4.
  picture.set(2, 1, {40, 20, 10, 64});
  const auto result = applyLookup(makePicture(picture), makePicture(warmGradeLookup()), 1.0f);
  ASSERT_TRUE(result);
  const Pixels pixels = readPixels(*result);
  // A lifted black would show at these zero-alpha pixels if they were graded like the rest.
  EXPECT_EQ(pixels.at(0, 0), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(pixels.at(5, 3), (Rgba{0, 0, 0, 0}));
  // Straight (159, 80, 40) grades to (169, 95, 36), which at alpha 64 is (42, 24, 9).
  const Rgba graded = pixels.at(2, 1);
  EXPECT_NEAR(graded.r, 42, 1);
  EXPECT_NEAR(graded.g, 24, 1);
  EXPECT_NEAR(graded.b, 9, 1);
  EXPECT_EQ(graded.a, 64);
}

TEST(ApplyLookup, IdentityLookupGivesThePictureBackUpright) {
  const Pixels picture = randomPicture(23, 11, 3);  // not square, so a turn would show too
  const auto result = applyLookup(makePicture(picture), makePicture(identityLookup()), 1.0f);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  ASSERT_TRUE(result);
  // With fromAlpha left at 0, every pixel's colour is held to the tolerance.
  expectClose(readPixels(*result), picture, 2);
}

TEST(ApplyLookup, StrengthOutsideZeroToOneActsAsItsClampedValue) {
  constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
  constexpr struct {
    float given;
    float clamped;
  } cases[] = {{-0.5f, 0.0f}, {1.7f, 1.0f}, {notANumber, 1.0f}};
  const Pixels pixels = randomPicture(9, 7, 5);
  const auto picture = makePicture(pixels);
  const auto lookup = makePicture(strongLookup());
  // NaN acts as strength 1, not 0. Out-of-range strengths must give the clamped strength's bytes
  // exactly.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    const auto given = applyLookup(picture, lookup, c.given);
    const auto clamped = applyLookup(picture, lookup, c.clamped);
    ASSERT_TRUE(given && clamped);
    EXPECT_EQ(readPixels(*given).bytes, readPixels(*clamped).bytes);
  }
  // Strength 0 leaves the picture as it was.
  EXPECT_EQ(readPixels(*applyLookup(picture, lookup, -0.5f)).bytes, pixels.bytes);
}

TEST(ApplyLookup, WithoutLookupImageReturnsThePictureItselfWithAContextCurrent) {
  // Clearing the current context first shows that the call leaves a context current even when it
  // returns at once.
  ASSERT_TRUE(EAGLContext::setCurrentContext(nullptr));
  const auto picture = makePicture(flatPicture(4, 3, {10, 20, 30, 255}));
  // With a null lookup, the same shared pointer comes back.
  EXPECT_EQ(applyLookup(picture, nullptr, 0.5f), picture);
  EXPECT_NE(EAGLContext::currentContext(), nullptr);
}

TEST(ApplyLookup, ResultIsThePictureSizeInPointsTruncatedAtScaleOne) {
  const struct {
    std::size_t pixelsWide, pixelsHigh;
    CGFloat scale;
    std::size_t wide, high;
  } cases[] = {{600, 400, 2.0, 300, 200}, {1007, 10, 10.0, 100, 1}};
  const Rgba colour{40, 80, 120, 200};
  // The size in points is the pixel size divided by the scale and truncated. For example, 1007 /
  // 10 = 100.7 gives 100 wide, and 10 / 10 gives 1 high.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixelsWide << " x " << c.pixelsHigh << " @" << c.scale);
    const auto picture = makePicture(flatPicture(c.pixelsWide, c.pixelsHigh, colour), c.scale);
    const auto result = applyLookup(picture, makePicture(identityLookup()), 0.0f);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->scale(), 1.0);
    const Pixels pixels = readPixels(*result);
    EXPECT_EQ(pixels.width, c.wide);
    EXPECT_EQ(pixels.height, c.high);
    // The picture is flat and the strength is 0, so every pixel of the smaller result keeps the
    // same colour.
    EXPECT_EQ(pixels.bytes, flatPicture(c.wide, c.high, colour).bytes);
  }
}

TEST(ApplyLookup, BlueOfExactlyKOver63ReadsOnlyTileK) {
  // Each tile one flat colour, far from its neighbours'.
  const auto tileColour = [](int tile) {
    // Tile k has red 4k and green 255 − 4k, and blue alternates between 0 and 255. Adjacent tiles
    // therefore differ by 255 in blue, and tile 63 is (252, 3, 255).
    return Rgba{static_cast<std::uint8_t>(tile * 4), static_cast<std::uint8_t>(255 - tile * 4),
                static_cast<std::uint8_t>(tile % 2 * 255), 255};
  };
  const auto lookup = makePicture(lookupImage([&](double, double, double blue) {
    // The lookup colour depends on blue alone, rounded to the nearest of the tile indices 0 to 63.
    return tileColour(static_cast<int>(std::lround(blue * 63)));
  }));
  // Byte levels that are whole multiples of 1/63: 85 / 255 = 21 / 63.
  for (const int tile : {0, 21, 42, 63}) {
    SCOPED_TRACE(tile);
    Pixels picture(8, 8);
    for (std::size_t y = 0; y < 8; ++y) {
      for (std::size_t x = 0; x < 8; ++x) {
        // tile × 255 / 63 is exact for these tiles: 21 gives 85, 42 gives 170 and 63 gives 255.
        // Red and green sweep 0 to 252 across the picture.
        picture.set(x, y,
                    {static_cast<std::uint8_t>(x * 36), static_cast<std::uint8_t>(y * 36),
                     static_cast<std::uint8_t>(tile * 255 / 63), 255});
      }
    }
    const auto result = applyLookup(makePicture(picture), lookup, 1.0f);
    ASSERT_TRUE(result);
    // Tolerance 1 across the whole picture means every pixel read tile k and no neighbour.
    expectClose(readPixels(*result), flatPicture(8, 8, tileColour(tile)), 1);
  }
}

TEST(ApplyLookup, QuarterTurnedPictureFillsItsShownSizeWithTheStoredBitmapUnturned) {
  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
      white{255, 255, 255, 255};
  Pixels stored(16, 8);
  for (std::size_t y = 0; y < 8; ++y) {
    for (std::size_t x = 0; x < 16; ++x) {
      // The 16 × 8 bitmap is split into quadrants: red top left, green top right, blue bottom left
      // and white bottom right.
      stored.set(x, y, y < 4 ? (x < 8 ? red : green) : (x < 8 ? blue : white));
    }
  }
  // UIImageOrientationRight makes the shown size 8 × 16, with the stored dimensions swapped.
  const auto picture = makePicture(stored, 1.0, UIImageOrientationRight);
  const auto result = applyLookup(picture, makePicture(identityLookup()), 0.0f);
  ASSERT_TRUE(result);
  const Pixels shown = readPixels(*result);
  ASSERT_EQ(shown.width, 8u);
  ASSERT_EQ(shown.height, 16u);
  // Each corner of the result shows the same corner of the stored bitmap. Only the size follows
  // the orientation, while the pixels are squeezed into it without turning.
  EXPECT_EQ(shown.at(1, 1), red);
  EXPECT_EQ(shown.at(6, 1), green);
  EXPECT_EQ(shown.at(1, 14), blue);
  EXPECT_EQ(shown.at(6, 14), white);
}

TEST(ApplyLookup, EachPictureWithoutBitmapPrintsFailedToLoadImage) {
  const auto withBitmap = makePicture(flatPicture(4, 4, {90, 60, 30, 255}));
  // A UIImage made with no arguments has no bitmap.
  const auto empty = std::make_shared<UIImage>();
  const struct {
    const char* name;
    std::shared_ptr<UIImage> picture, lookup;
    std::size_t lines;
  } cases[] = {{"picture", empty, makePicture(identityLookup()), 1},
               {"lookup", withBitmap, empty, 1},
               {"both", empty, empty, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStdout();
    // The result is ignored; only the printed lines are counted, once for each missing bitmap.
    applyLookup(c.picture, c.lookup, 1.0f);
    EXPECT_EQ(occurrences(testing::internal::GetCapturedStdout(), "Failed to load image\n"),
              c.lines);
  }
}

TEST(ApplyLookup, LookupWithoutBitmapMovesTowardBlackByTheStrengthKeepingAlpha) {
  const auto picture = makePicture(flatPicture(5, 4, {100, 50, 200, 220}));
  testing::internal::CaptureStdout();
  const auto result = applyLookup(picture, std::make_shared<UIImage>(), 0.5f);
  // The captured output is discarded, because this test checks the picture and not the message.
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(result);
  // A missing lookup bitmap acts as black. At strength 0.5, (100, 50, 200) halves to (50, 25,
  // 100), while alpha 220 stays.
  expectClose(readPixels(*result), flatPicture(5, 4, {50, 25, 100, 220}), 1);
}

GLint largestTexture() {
  // A fresh context is made current so GL_MAX_TEXTURE_SIZE can be queried before any filter call.
  const auto context = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2);
  EXPECT_TRUE(EAGLContext::setCurrentContext(context));
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  return largest;
}

TEST(ApplyLookup, PictureSizeGLCannotTakeIsRefusedWithOneLine) {
  // One pixel beyond the largest texture side GL reports.
  const auto beyond = static_cast<std::size_t>(largestTexture()) + 1;
  const Pixels lookup = identityLookup();
  const Pixels small = flatPicture(10, 10, {1, 2, 3, 255});
  const struct {
    const char* name;
    Pixels picture;
    CGFloat scale;
    Pixels lookup;
  } cases[] = {
      {"infinite", small, 0.0, lookup},
      {"not a number", small, std::numeric_limits<CGFloat>::quiet_NaN(), lookup},
      {"negative", small, -1.0, lookup},
      {"beyond 2^31 points", small, 1e-9, lookup},
      // One row or column keeps these small in memory.
      {"wider than a texture", flatPicture(beyond, 1, {1, 2, 3, 255}), 1.0, lookup},
      {"taller than a texture", flatPicture(1, beyond, {1, 2, 3, 255}), 1.0, lookup},
      {"bitmap wider than a texture, points not", flatPicture(beyond, 2, {1, 2, 3, 255}), 2.0,
       lookup},
      {"lookup wider than a texture", small, 1.0, flatPicture(beyond, 1, {1, 2, 3, 255})},
  };
  // Scale 0 makes the point size infinite, and scale 1e-9 makes it 10 / 1e-9 = 10^10, beyond 2^31.
  // In the bitmap case at scale 2 the points would fit while the pixels do not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto picture = makePicture(c.picture, c.scale);
    const auto lookupImage = makePicture(c.lookup);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(applyLookup(picture, lookupImage, 1.0f), nullptr);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Exactly one stderr line, carrying the LUTFilter prefix, and nothing on stdout.
    EXPECT_EQ(occurrences(errors, "LUTFilter: "), 1u) << errors;
    EXPECT_EQ(occurrences(errors, "\n"), 1u) << errors;
    // A refusal must leave no pending GL error for the next caller.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
}

TEST(ApplyLookup, PictureLessThanAPointWideGivesNoPictureWithOneLine) {
  // Half a point wide: a framebuffer 0 wide, which cannot be complete.
  const auto picture = makePicture(flatPicture(1, 10, {1, 2, 3, 255}), 2.0);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(applyLookup(picture, makePicture(identityLookup()), 1.0f), nullptr);
  const std::string errors = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  // Only the prefix is counted here; the stdout output is read just to end its capture.
  EXPECT_EQ(occurrences(errors, "LUTFilter: "), 1u) << errors;
}

TEST(ApplyLookup, LookupOfAnotherSizeIsUsedAndNamedOnceOnStderr) {
  const struct {
    std::size_t width, height;
    const char* warning;
  } cases[] = {{513, 512, "LUTFilter: the lookup image is 513 x 512 pixels, not 512 x 512"},
               {512, 511, "LUTFilter: the lookup image is 512 x 511 pixels, not 512 x 512"},
               {64, 64, "LUTFilter: the lookup image is 64 x 64 pixels, not 512 x 512"},
               {512, 512, nullptr}};
  const auto picture = makePicture(randomPicture(9, 5, 3));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const auto lookup = makePicture(flatPicture(c.width, c.height, {90, 60, 30, 255}));
    testing::internal::CaptureStderr();
    const auto result = applyLookup(picture, lookup, 1.0f);
    const std::string errors = testing::internal::GetCapturedStderr();
    // The filter still returns a result when the lookup is of another size.
    EXPECT_TRUE(result);
    if (c.warning == nullptr) {
      // A 512 × 512 lookup prints nothing at all.
      EXPECT_EQ(errors, "");
    } else {
      EXPECT_EQ(occurrences(errors, c.warning), 1u) << errors;
      EXPECT_EQ(occurrences(errors, "\n"), 1u) << errors;
    }
  }
}

// Opaque pictures come out exactly as they did before translucent ones were mapped by their
// straight colour. The digests are of the results of the lookup as first written, on this
// rasteriser (Mesa's llvmpipe); another rasteriser may round differently.
TEST(ApplyLookup, OpaquePicturesKeepTheirExactBytes) {
  // mt19937's output for a seed is fixed by the C++ standard, so these pictures, and so the
  // digests, are the same on every run.
  const auto opaqueRandom = [](std::size_t width, std::size_t height, std::uint32_t seed) {
    std::mt19937 random(seed);
    Pixels pixels(width, height);
    for (std::size_t y = 0; y < height; ++y) {
      for (std::size_t x = 0; x < width; ++x) {
        const auto channel = [&] { return static_cast<std::uint8_t>(random() % 256); };
        const std::uint8_t r = channel(), g = channel(), b = channel();
        pixels.set(x, y, {r, g, b, 255});
      }
    }
    return pixels;
  };
  const auto steepLookup = [] {
    return lookupImage([](double red, double green, double blue) {
      return Rgba{byte(1 - green), byte(blue * blue), byte(std::sqrt(red)), 255};
    });
  };
  const auto warmLookup = [] {
    return lookupImage([](double red, double green, double blue) {
      return Rgba{byte(std::min(1.0, red * 0.9 + 0.1)), byte(green * 0.8 + 0.12),
                  byte(blue * 0.6 + 0.05), 255};
    });
  };
  const struct {
    std::size_t width, height;
    CGFloat scale;
    UIImageOrientation orientation;
    std::uint32_t seed;
    int lookup;  // 0 identity, 1 steep, 2 warm
    float strength;
    std::uint64_t digest;
  } cases[] = {
      {61, 37, 1.0, UIImageOrientationUp, 11, 0, 0.0f, 0x8c2e2d17242d3546},
      {61, 37, 1.0, UIImageOrientationUp, 18, 1, 1.0f, 0x29e9fa9d61ca8a81},
      {256, 256, 1.0, UIImageOrientationUp, 26, 0, 1.0f, 0x2cec41fec21b224f},
      {600, 400, 2.0, UIImageOrientationUp, 42, 1, 1.0f, 0xc3b12f43f45ca2d8},
      {1007, 10, 10.0, UIImageOrientationUp, 49, 0, 0.75f, 0xd54ebf5021a3a997},
      {1007, 10, 10.0, UIImageOrientationUp, 58, 2, 1.0f, 0xd033b9beab4d976d},
      {333, 201, 1.5, UIImageOrientationUp, 73, 0, 0.75f, 0xd1b03c8c6a6bb112},
      {97, 53, 0.5, UIImageOrientationUp, 94, 2, 1.0f, 0x15a00f178939186d},
  };
  // Built once; each case picks one by its lookup field.
  const Pixels lookups[] = {identityLookup(), steepLookup(), warmLookup()};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " @" << c.scale << " lookup "
                                    << c.lookup << " strength " << c.strength);
    const auto picture =
        makePicture(opaqueRandom(c.width, c.height, c.seed), c.scale, c.orientation);
    const auto result = applyLookup(picture, makePicture(lookups[c.lookup]), c.strength);
    ASSERT_TRUE(result);
    // Folds every byte of the result into a 64-bit hash. Each step is invertible for a fixed byte,
    // so changing any single byte changes the digest.
    std::uint64_t digest = 0xcbf29ce484222325;  // FNV-1a
    for (const std::uint8_t value : readPixels(*result).bytes) {
      digest = (digest ^ value) * 0x100000001b3;
    }
    // On failure the digest is printed in hex, the form the table uses.
    EXPECT_EQ(digest, c.digest) << std::hex << digest;
  }
}

// Filters on one thread draw from and into the same kept textures, and results may share
// memory given back by earlier ones: none of that may show in a result.
TEST(ApplyLookup, SuccessiveCallsNeitherSeeNorDisturbEachOthersPictures) {
  const Pixels lookup = warmGradeLookup();
  const auto lookupPicture = makePicture(lookup);
  const Pixels first = randomPicture(40, 30, 1), second = randomPicture(40, 30, 2),
               other = randomPicture(17, 50, 3);
  const auto firstResult = applyLookup(makePicture(first), lookupPicture, 1.0f);
  ASSERT_TRUE(firstResult);
  const Pixels firstPixels = readPixels(*firstResult);
  // second appears twice, and first comes back after a picture of another size, so reused textures
  // and memory are exercised both ways.
  for (const Pixels* picture : {&second, &other, &first, &second}) {
    const auto result = applyLookup(makePicture(*picture), lookupPicture, 1.0f);
    ASSERT_TRUE(result);
    expectClose(readPixels(*result), lookupReference(*picture, lookup, 1.0f), 2, 32);
  }
  // Read again at the end: the later calls must not have changed the first result's pixels.
  EXPECT_EQ(readPixels(*firstResult).bytes, firstPixels.bytes);
}

// Pictures made by drawing hold Cairo's byte order, and rows may be longer than their pixels.
TEST(ApplyLookup, BitmapsOfEitherByteOrderAndWithPaddedRowsGiveTheSamePicture) {
  const Pixels pixels = randomPicture(23, 13, 9);
  const Pixels lookup = sCurveLookup();
  const auto bitmapOf = [&](CGBitmapInfo info, bool swap, std::size_t padding) {
    const std::size_t bytesPerRow = pixels.width * 4 + padding;
    // The data provider owns the vector, and its release callback deletes it when the provider
    // lets go of the data.
    auto* bytes = new std::vector<std::uint8_t>(bytesPerRow * pixels.height);
    for (std::size_t y = 0; y < pixels.height; ++y) {
      for (std::size_t x = 0; x < pixels.width; ++x) {
        const Rgba p = pixels.at(x, y);
        std::uint8_t* out = bytes->data() + y * bytesPerRow + x * 4;
        // For BGRA the first and third bytes swap, and alpha is the last byte in memory in both
        // layouts.
        out[0] = swap ? p.b : p.r, out[1] = p.g, out[2] = swap ? p.r : p.b, out[3] = p.a;
      }
    }
    auto provider = CGDataProviderCreateWithData(
        bytes, bytes->data(), bytes->size(), [](void* owner, const void*, std::size_t) {
          delete static_cast<std::vector<std::uint8_t>*>(owner);
        });
    return UIImage::imageWithCGImage(CGImageCreate(
        pixels.width, pixels.height, 8, 32, bytesPerRow, CGColorSpaceCreateDeviceRGB(), info,
        std::move(provider), nullptr, true, kCGRenderingIntentDefault));
  };
  // Big-endian with alpha last stores bytes as R, G, B, A. Little-endian with alpha first stores
  // them as B, G, R, A.
  constexpr CGBitmapInfo rgba = kCGBitmapByteOrder32Big | kCGImageAlphaPremultipliedLast;
  constexpr CGBitmapInfo bgra = kCGBitmapByteOrder32Little | kCGImageAlphaPremultipliedFirst;
  const struct {
    const char* name;
    CGBitmapInfo info;
    bool swap;
    std::size_t padding;
  } cases[] = {{"RGBA", rgba, false, 0},
               {"BGRA", bgra, true, 0},
               {"RGBA padded", rgba, false, 12},
               {"BGRA padded", bgra, true, 4}};
  // One expected result at strength 0.5 serves all four layouts.
  const Pixels expected = lookupReference(pixels, lookup, 0.5f);
  // Rows are 23 × 4 = 92 bytes of pixels, plus padding that makes them 104 or 96 bytes. The extra
  // bytes must not reach the picture.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = applyLookup(bitmapOf(c.info, c.swap, c.padding), makePicture(lookup), 0.5f);
    ASSERT_TRUE(result);
    expectClose(readPixels(*result), expected, 2, 32);
  }
}

}  // namespace
