/*
 * Checks bitmap contexts and drawing into them: which layouts a context accepts, drawing in place
 * into a caller's buffer, how the transform and the byte order reorder rows and channels, normal
 * against copy blending, resampling, clipping, clearing, snapshot images, and null contexts. The
 * expected buffers come from the fixed 3×2 image through two helpers, one swapping red and blue
 * and one reversing rows, so each case states a transformation instead of a list of bytes.
 * Contexts, images, contents and log counting come from the shared bitmap support header.
 */
#include "platform/coregraphics/cg_context.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/bitmaps.h"

namespace {

// Three columns, two rows, every byte distinct: R,G,B,A memory order.
const Bytes kThreeByTwo = {
    10, 11, 12, 255, 20, 21, 22, 255, 30, 31, 32, 255,  // top row
    40, 41, 42, 255, 50, 51, 52, 255, 60, 61, 62, 255,  // bottom row
};

// Takes the bytes by value and swaps bytes 0 and 2 of every 4-byte pixel, so RGBA becomes BGRA and
// back; the size must be a multiple of 4.
Bytes swappedRedAndBlue(Bytes bytes) {
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    std::swap(bytes[i], bytes[i + 2]);
  }
  return bytes;
}

// Walks end downward one row at a time and appends each row. For 24 bytes with rowBytes 12 it
// appends [12,24) and then [0,12). The size must be a multiple of rowBytes, or end wraps below
// zero.
Bytes rowsReversed(const Bytes& bytes, std::size_t rowBytes) {
  Bytes reversed;
  for (std::size_t end = bytes.size(); end > 0; end -= rowBytes) {
    reversed.insert(reversed.end(), bytes.begin() + static_cast<std::ptrdiff_t>(end - rowBytes),
                    bytes.begin() + static_cast<std::ptrdiff_t>(end));
  }
  return reversed;
}

// Only the 8-bit kRGBA and kBGRA layouts are made. A bytesPerRow of 0 lets the row length be
// computed, and 16 is accepted as padding, while 11 is shorter than 3 × 4. Every refusal logs
// exactly one line and every success logs none.
TEST(CGBitmapContext, MakesOnlyTheTwoPremultipliedLayouts) {
  const auto rgb = CGColorSpaceCreateDeviceRGB();
  constexpr std::size_t huge = std::size_t{1} << 31;
  // In "byte count overflows", rows × 16 exceeds size_t. In "more bytes than memory has", 15 ×
  // 2^60 still fits in a 64-bit size_t but cannot be allocated.
  const struct {
    const char* name;
    std::size_t width, height, bitsPerComponent, bytesPerRow;
    CGBitmapInfo bitmapInfo;
    bool made;
  } cases[] = {
      {"RGBA", 3, 2, 8, 12, kRGBA, true},
      {"BGRA", 3, 2, 8, 0, kBGRA, true},
      {"padded rows", 3, 2, 8, 16, kRGBA, true},
      {"alpha skipped", 3, 2, 8, 12, kCGBitmapByteOrder32Little | 6, false},
      {"no byte order", 3, 2, 8, 12, kCGImageAlphaPremultipliedLast, false},
      {"16 bits a component", 3, 2, 16, 24, kRGBA, false},
      {"row too short", 3, 2, 8, 11, kRGBA, false},
      {"empty", 0, 2, 8, 0, kRGBA, false},
      {"wider than GL takes", huge, 1, 8, 0, kRGBA, false},
      {"byte count overflows", 1, std::numeric_limits<std::size_t>::max() / 8, 8, 16, kRGBA, false},
      {"more bytes than memory has", 1, 15, 8, std::size_t{1} << 60, kRGBA, false},
      {"all the bytes there are", 1, 1, 8, std::numeric_limits<std::size_t>::max() - 1, kRGBA,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The context is assigned inside the lambda so that only the creation call's log lines are
    // counted.
    CGContextRef context;
    const std::size_t lines = linesLoggedBy([&] {
      context = CGBitmapContextCreate(nullptr, c.width, c.height, c.bitsPerComponent, c.bytesPerRow,
                                      rgb, c.bitmapInfo);
    });
    EXPECT_EQ(context != nullptr, c.made);
    EXPECT_EQ(lines, c.made ? 0u : 1u);
  }
}

// Given a buffer, the context writes into that same memory, and a full-size draw leaves the
// image's bytes in it unchanged.
TEST(CGBitmapContext, DrawsIntoTheCallersBufferInPlace) {
  Bytes buffer(3 * 2 * 4, 0);
  const auto context =
      CGBitmapContextCreate(buffer.data(), 3, 2, 8, 12, CGColorSpaceCreateDeviceRGB(), kRGBA);
  ASSERT_TRUE(context);
  EXPECT_EQ(context->data(), buffer.data());
  CGContextDrawImage(context, CGRectMake(0, 0, 3, 2), makeImage(kThreeByTwo, 3, 2));
  EXPECT_EQ(buffer, kThreeByTwo);
}

// The flip translates by the height 2 and then scales y by -1, which maps y to 2 - y and so
// reverses the rows. All pixels are opaque, so normal and copy blending must give the same bytes,
// and each case runs in both modes.
TEST(CGContextDrawImage, RowOrderAndByteOrderFollowTheTransformAndTheLayouts) {
  const struct {
    const char* name;
    CGBitmapInfo source, destination;
    bool flipped;
    Bytes expected;
  } cases[] = {
      {"upright RGBA", kRGBA, kRGBA, false, kThreeByTwo},
      {"flipped RGBA", kRGBA, kRGBA, true, rowsReversed(kThreeByTwo, 12)},
      {"RGBA into BGRA", kRGBA, kBGRA, false, swappedRedAndBlue(kThreeByTwo)},
      {"BGRA into RGBA, flipped", kBGRA, kRGBA, true,
       rowsReversed(swappedRedAndBlue(kThreeByTwo), 12)},
  };
  for (const auto& c : cases) {
    for (const CGBlendMode mode : {kCGBlendModeNormal, kCGBlendModeCopy}) {
      SCOPED_TRACE(testing::Message() << c.name << ", blend mode " << mode);
      const auto context = makeContext(3, 2, c.destination);
      CGContextSetBlendMode(context, mode);
      if (c.flipped) {
        CGContextTranslateCTM(context, 0, 2);
        CGContextScaleCTM(context, 1, -1);
      }
      CGContextDrawImage(context, CGRectMake(0, 0, 3, 2), makeImage(kThreeByTwo, 3, 2, c.source));
      EXPECT_EQ(contents(*context), c.expected);
    }
  }
}

// For normal blending at alpha 128/255: red stays 100, blue is 200 × 127/255 ≈ 99.6, which gives
// 100, and alpha is 128 + 255 × 127/255 = 255. Copy writes the source bytes as they are.
TEST(CGContextDrawImage, NormalBlendLaysColourOverByAlphaAndCopyReplaces) {
  const Bytes halfRed = {100, 0, 0, 128};
  const Bytes opaqueBlue = {0, 0, 200, 255};
  const struct {
    CGBlendMode mode;
    Bytes expected;
  } cases[] = {{kCGBlendModeNormal, {100, 0, 100, 255}}, {kCGBlendModeCopy, halfRed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const auto context = makeContext(1, 1);
    CGContextDrawImage(context, CGRectMake(0, 0, 1, 1), makeImage(opaqueBlue, 1, 1));
    CGContextSetBlendMode(context, c.mode);
    CGContextDrawImage(context, CGRectMake(0, 0, 1, 1), makeImage(halfRed, 1, 1));
    EXPECT_EQ(contents(*context), c.expected);
  }
}

// Two pixels stretched to four sample the source at 0, 0.25, 0.75 and 1 once clamped. The middle
// two are 3:1 mixes, 255 × 0.75 ≈ 191 and 255 × 0.25 ≈ 64, while nearest sampling repeats each
// pixel twice.
TEST(CGContextDrawImage, ResamplesBilinearlyOrToTheNearestPixelAsTheImageAsks) {
  const Bytes redThenBlue = {255, 0, 0, 255, 0, 0, 255, 255};
  const struct {
    bool interpolate;
    Bytes expected;
  } cases[] = {
      {true, {255, 0, 0, 255, 191, 0, 64, 255, 64, 0, 191, 255, 0, 0, 255, 255}},
      {false, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interpolate);
    const auto context = makeContext(4, 1);
    CGContextDrawImage(context, CGRectMake(0, 0, 4, 1),
                       makeImage(redThenBlue, 2, 1, kRGBA, c.interpolate));
    EXPECT_EQ(contents(*context), c.expected);
  }
}

TEST(CGContextDrawImage, ImagePartlyOutsideTheContextDrawsOnlyWhatOverlaps) {
  const auto context = makeContext(3, 2);
  // With y pointing up, the rectangle covers y 1..3, so it overlaps only the context's top memory
  // row, with the image's lower half. It covers x -1..2, so the image's first column is clipped.
  CGContextDrawImage(context, CGRectMake(-1, 1, 3, 2), makeImage(kThreeByTwo, 3, 2));
  // Only the image's bottom row lands, on the top row, one column to the left.
  const Bytes landed = {50, 51, 52, 255, 60, 61, 62, 255, 0, 0, 0, 0,  //
                        0,  0,  0,  0,   0,  0,  0,  0,   0, 0, 0, 0};
  EXPECT_EQ(contents(*context), landed);
}

TEST(CGContextClearRect, ClearsThePixelsInsideTheRectangleOnly) {
  const auto context = makeContext(3, 2);
  CGContextDrawImage(context, CGRectMake(0, 0, 3, 2), makeImage(kThreeByTwo, 3, 2));
  CGContextClearRect(context, CGRectMake(1, 1, 2, 1));  // y up: the top row
  Bytes expected = kThreeByTwo;
  // Bytes 4..12 are columns 1 and 2 of the top memory row, which is x 1..3 at y 1..2.
  std::fill(expected.begin() + 4, expected.begin() + 12, 0);
  EXPECT_EQ(contents(*context), expected);
}

// The image is taken before the clear and still holds the drawn pixels, so it is a copy, not a
// view. It keeps the context's BGRA layout, so its bytes are the RGBA source with red and blue
// swapped.
TEST(CGBitmapContextCreateImage, CopiesThePixelsAsTheyAreThen) {
  const auto context = makeContext(3, 2, kBGRA);
  CGContextDrawImage(context, CGRectMake(0, 0, 3, 2), makeImage(kThreeByTwo, 3, 2));
  const auto image = CGBitmapContextCreateImage(context);
  CGContextClearRect(context, CGRectMake(0, 0, 3, 2));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->bitmapInfo(), kBGRA);
  EXPECT_EQ(contents(*image), swappedRedAndBlue(kThreeByTwo));
}

TEST(CGBitmapContext, VeryLargeBitmapStartsClearedAndItsImageCopiesEveryRow) {
  constexpr std::size_t side = 3000;  // 36 MB: memory mapped on its own
  const auto context = makeContext(side, side, kBGRA);
  ASSERT_TRUE(context);
  const std::uint8_t* pixels = context->data();
  // A fresh context starts with every byte zero.
  EXPECT_TRUE(std::all_of(pixels, pixels + side * side * 4, [](std::uint8_t b) { return b == 0; }));
  Bytes drawn(side * side * 4);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // 251 does not divide the 12000-byte row, so neighbouring rows hold different bytes and a
    // misplaced row shows up.
    drawn[i] = static_cast<std::uint8_t>(i * 7 % 251);
  }
  CGContextSetBlendMode(context, kCGBlendModeCopy);
  CGContextDrawImage(context, CGRectMake(0, 0, side, side), makeImage(drawn, side, side));
  const auto image = CGBitmapContextCreateImage(context);
  ASSERT_TRUE(image);
  // Compared with == inside EXPECT_TRUE, so a failure does not print both 36 MB buffers.
  EXPECT_TRUE(contents(*image) == swappedRedAndBlue(drawn));
}

// Each of the two calls has a null context and must log one line.
TEST(CGContext, OperationsWithoutAContextLogAndDoNothing) {
  const auto image = makeImage(kThreeByTwo, 3, 2);
  EXPECT_EQ(linesLoggedBy([&] {
              CGContextTranslateCTM(nullptr, 1, 1);
              CGContextDrawImage(nullptr, CGRectMake(0, 0, 3, 2), image);
            }),
            2u);
}

}  // namespace
