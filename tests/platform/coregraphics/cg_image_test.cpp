/*
 * Checks CGImageCreate: the inputs it refuses, rows whose padding must be skipped when drawing,
 * and when a data provider's release callback runs while images still read its bytes.
 */
#include "platform/coregraphics/cg_image.h"

#include <gtest/gtest.h>

#include "tests/support/bitmaps.h"

namespace {

// Every case reads the same 12-byte provider, and each must yield a null image and exactly one log
// line. For example, 4 pixels need 16 bytes, and a row of 8 bytes is shorter than 3 × 4.
TEST(CGImageCreate, RefusesWhatNoBitmapHereCanBeWithOneLogLine) {
  const Bytes twelve(12, 7);
  const CGFloat decode[8] = {0, 1, 0, 1, 0, 1, 0, 1};
  const struct {
    const char* name;
    std::size_t width, bytesPerRow;
    CGBitmapInfo bitmapInfo;
    bool withColourSpace;
    const CGFloat* decode;
  } cases[] = {
      {"provider too short", 4, 16, kRGBA, true, nullptr},
      {"row shorter than its pixels", 3, 8, kRGBA, true, nullptr},
      {"unsupported layout", 3, 12, kCGImageAlphaPremultipliedFirst, true, nullptr},
      {"empty", 0, 12, kRGBA, true, nullptr},
      {"no colour space", 3, 12, kRGBA, false, nullptr},
      {"decode array", 3, 12, kRGBA, true, decode},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new provider for each case, so no refusal can depend on an earlier one.
    const auto provider =
        CGDataProviderCreateWithData(nullptr, twelve.data(), twelve.size(), nullptr);
    CGImageRef image;
    const std::size_t lines = linesLoggedBy([&] {
      image = CGImageCreate(c.width, 1, 8, 32, c.bytesPerRow,
                            c.withColourSpace ? CGColorSpaceCreateDeviceRGB() : nullptr,
                            c.bitmapInfo, provider, c.decode, true, kCGRenderingIntentDefault);
    });
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(lines, 1u);
  }
}

TEST(CGImageCreate, LastRowNeedsOnlyItsPixelsAndPaddingIsSkippedWhenDrawn) {
  // Two rows of one pixel, rows of 8 bytes, the last one unpadded.
  const Bytes padded = {1, 2, 3, 255, 99, 99, 99, 99, 4, 5, 6, 255};
  const auto image = makeImage(padded, 1, 2, kRGBA, true, 8);
  ASSERT_TRUE(image);
  const auto context = makeContext(1, 2);
  CGContextDrawImage(context, CGRectMake(0, 0, 1, 2), image);
  EXPECT_EQ(contents(*context), (Bytes{1, 2, 3, 255, 4, 5, 6, 255}));
}

TEST(CGDataProvider, ReleasesItsBytesOnceWhenTheLastImageReadingThemGoes) {
  // Static because the captureless release lambda becomes a function pointer, which can reach no
  // locals.
  static int releases;
  static const void* released;
  releases = 0;
  const Bytes pixel = {1, 2, 3, 255};
  auto provider = CGDataProviderCreateWithData(nullptr, pixel.data(), pixel.size(),
                                               [](void*, const void* data, std::size_t) {
                                                 ++releases;
                                                 released = data;
                                               });
  auto image = CGImageCreate(1, 1, 8, 32, 4, CGColorSpaceCreateDeviceRGB(), kRGBA, provider,
                             nullptr, true, kCGRenderingIntentDefault);
  ASSERT_TRUE(image);
  // Dropping the provider releases nothing while the image still uses it, and the image reads the
  // caller's bytes in place. The release runs once, when the image goes.
  provider.reset();
  EXPECT_EQ(releases, 0);
  EXPECT_EQ(image->data(), pixel.data());
  image.reset();
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(released, pixel.data());
}

}  // namespace
