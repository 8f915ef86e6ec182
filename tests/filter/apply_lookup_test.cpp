#include "filter/apply_lookup.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/gles/eagl_context.h"
#include "tests/filter/lut_reference.h"
#include "tests/filter/pictures.h"

namespace {

std::uint8_t byte(double value) {
  return static_cast<std::uint8_t>(std::lround(value * 255));
}

// Far from the identity in every channel, and smooth, as real grading lookups are.
Pixels strongLookup() {
  return lookupImage([](double red, double green, double blue) {
    return Rgba{byte(1 - green), byte(blue * blue), byte(std::sqrt(red)), 255};
  });
}

// Colour within `tolerance` levels per channel, alpha exact, reported at the worst pixel.
void expectClose(const Pixels& actual, const Pixels& expected, int tolerance) {
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  int worst = 0;
  std::size_t worstX = 0, worstY = 0;
  for (std::size_t y = 0; y < actual.height; ++y) {
    for (std::size_t x = 0; x < actual.width; ++x) {
      const Rgba a = actual.at(x, y), e = expected.at(x, y);
      const int difference = std::max(
          {std::abs(a.r - e.r), std::abs(a.g - e.g), std::abs(a.b - e.b), 255 * (a.a != e.a)});
      if (difference > worst) {
        worst = difference, worstX = x, worstY = y;
      }
    }
  }
  const Rgba a = actual.at(worstX, worstY), e = expected.at(worstX, worstY);
  EXPECT_LE(worst, tolerance) << "at (" << worstX << ", " << worstY << "): got " << int(a.r) << " "
                              << int(a.g) << " " << int(a.b) << " " << int(a.a) << ", want "
                              << int(e.r) << " " << int(e.g) << " " << int(e.b) << " " << int(e.a);
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

struct ReferenceCase {
  const char* name;
  Pixels (*lookup)();
  float strength;
  friend void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.name; }
};

class LookupAgainstCpuReference : public testing::TestWithParam<ReferenceCase> {};

// Two levels: the GL rasteriser filters with fixed-point weights, the reference in floats.
TEST_P(LookupAgainstCpuReference, AgreesWithinTwoLevelsAndKeepsAlpha) {
  const Pixels picture = randomPicture(61, 37, 7);
  const Pixels lookup = GetParam().lookup();
  const auto result = applyLookup(makePicture(picture), makePicture(lookup), GetParam().strength);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->scale(), 1.0);
  expectClose(readPixels(*result), lookupReference(picture, lookup, GetParam().strength), 2);
}

INSTANTIATE_TEST_SUITE_P(Lookups, LookupAgainstCpuReference,
                         testing::Values(ReferenceCase{"IdentityNone", identityLookup, 0.0f},
                                         ReferenceCase{"IdentityHalf", identityLookup, 0.5f},
                                         ReferenceCase{"IdentityFull", identityLookup, 1.0f},
                                         ReferenceCase{"StrongNone", strongLookup, 0.0f},
                                         ReferenceCase{"StrongHalf", strongLookup, 0.5f},
                                         ReferenceCase{"StrongFull", strongLookup, 1.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ApplyLookup, IdentityLookupGivesThePictureBackUpright) {
  const Pixels picture = randomPicture(23, 11, 3);  // not square, so a turn would show too
  const auto result = applyLookup(makePicture(picture), makePicture(identityLookup()), 1.0f);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  ASSERT_TRUE(result);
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
  ASSERT_TRUE(EAGLContext::setCurrentContext(nullptr));
  const auto picture = makePicture(flatPicture(4, 3, {10, 20, 30, 255}));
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
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixelsWide << " x " << c.pixelsHigh << " @" << c.scale);
    const auto picture = makePicture(flatPicture(c.pixelsWide, c.pixelsHigh, colour), c.scale);
    const auto result = applyLookup(picture, makePicture(identityLookup()), 0.0f);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->scale(), 1.0);
    const Pixels pixels = readPixels(*result);
    EXPECT_EQ(pixels.width, c.wide);
    EXPECT_EQ(pixels.height, c.high);
    EXPECT_EQ(pixels.bytes, flatPicture(c.wide, c.high, colour).bytes);
  }
}

TEST(ApplyLookup, BlueOfExactlyKOver63ReadsOnlyTileK) {
  // Each tile one flat colour, far from its neighbours'.
  const auto tileColour = [](int tile) {
    return Rgba{static_cast<std::uint8_t>(tile * 4), static_cast<std::uint8_t>(255 - tile * 4),
                static_cast<std::uint8_t>(tile % 2 * 255), 255};
  };
  const auto lookup = makePicture(lookupImage([&](double, double, double blue) {
    return tileColour(static_cast<int>(std::lround(blue * 63)));
  }));
  // Byte levels that are whole multiples of 1/63: 85 / 255 = 21 / 63.
  for (const int tile : {0, 21, 42, 63}) {
    SCOPED_TRACE(tile);
    Pixels picture(8, 8);
    for (std::size_t y = 0; y < 8; ++y) {
      for (std::size_t x = 0; x < 8; ++x) {
        picture.set(x, y,
                    {static_cast<std::uint8_t>(x * 36), static_cast<std::uint8_t>(y * 36),
                     static_cast<std::uint8_t>(tile * 255 / 63), 255});
      }
    }
    const auto result = applyLookup(makePicture(picture), lookup, 1.0f);
    ASSERT_TRUE(result);
    expectClose(readPixels(*result), flatPicture(8, 8, tileColour(tile)), 1);
  }
}

TEST(ApplyLookup, QuarterTurnedPictureFillsItsShownSizeWithTheStoredBitmapUnturned) {
  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
      white{255, 255, 255, 255};
  Pixels stored(16, 8);
  for (std::size_t y = 0; y < 8; ++y) {
    for (std::size_t x = 0; x < 16; ++x) {
      stored.set(x, y, y < 4 ? (x < 8 ? red : green) : (x < 8 ? blue : white));
    }
  }
  const auto picture = makePicture(stored, 1.0, UIImageOrientationRight);
  const auto result = applyLookup(picture, makePicture(identityLookup()), 0.0f);
  ASSERT_TRUE(result);
  const Pixels shown = readPixels(*result);
  ASSERT_EQ(shown.width, 8u);
  ASSERT_EQ(shown.height, 16u);
  EXPECT_EQ(shown.at(1, 1), red);
  EXPECT_EQ(shown.at(6, 1), green);
  EXPECT_EQ(shown.at(1, 14), blue);
  EXPECT_EQ(shown.at(6, 14), white);
}

TEST(ApplyLookup, EachPictureWithoutBitmapPrintsFailedToLoadImage) {
  const auto withBitmap = makePicture(flatPicture(4, 4, {90, 60, 30, 255}));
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
    applyLookup(c.picture, c.lookup, 1.0f);
    EXPECT_EQ(occurrences(testing::internal::GetCapturedStdout(), "Failed to load image\n"),
              c.lines);
  }
}

TEST(ApplyLookup, LookupWithoutBitmapMovesTowardBlackByTheStrengthKeepingAlpha) {
  const auto picture = makePicture(flatPicture(5, 4, {100, 50, 200, 220}));
  testing::internal::CaptureStdout();
  const auto result = applyLookup(picture, std::make_shared<UIImage>(), 0.5f);
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(result);
  expectClose(readPixels(*result), flatPicture(5, 4, {50, 25, 100, 220}), 1);
}

TEST(ApplyLookup, PictureSizeGLCannotTakeIsRefusedWithOneLine) {
  const struct {
    const char* name;
    CGFloat scale;
  } cases[] = {{"infinite", 0.0},
               {"not a number", std::numeric_limits<CGFloat>::quiet_NaN()},
               {"negative", -1.0},
               {"beyond 2^31 points", 1e-9}};
  const auto lookup = makePicture(identityLookup());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto picture = makePicture(flatPicture(10, 10, {1, 2, 3, 255}), c.scale);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(applyLookup(picture, lookup, 1.0f), nullptr);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(occurrences(errors, "LUTFilter: "), 1u) << errors;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
}

}  // namespace
