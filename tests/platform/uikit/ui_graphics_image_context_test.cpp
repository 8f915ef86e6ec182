/*
 * Checks the UIGraphics image context stack: pixel size is points times scale rounded up, a scale
 * of 0 takes the main screen's, the bitmap is BGRA with a top-left origin, opaque contexts start
 * black, each thread has its own stack, the image taken is a copy, and a size with no pixels logs
 * one line while begin and end stay paired.
 */
#include "platform/uikit/ui_graphics_image_context.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/bitmaps.h"

namespace {

// Opaque red over opaque blue, one column: R,G,B,A memory order.
const Bytes kRedOverBlue = {255, 0, 0, 255, 0, 0, 255, 255};

// Sets the main screen scale for one scope and puts back 1.0, not whatever was set before, on
// destruction.
struct MainScreenScale {
  explicit MainScreenScale(double scale) { platform::setMainScreenScale(scale); }
  ~MainScreenScale() { platform::setMainScreenScale(1.0); }
};

// Worked: 3 × 2 points at scale 2 gives 6 × 4 pixels; scale 0 uses the screen's 3, giving 9 × 6
// and an image scale of 3; 2.5 points at scale 1 rounds up to 3 pixels.
TEST(UIGraphicsImageContext, PixelsAreThePointsTimesTheScaleRoundedUp) {
  const MainScreenScale screen(3.0);
  const struct {
    CGSize size;
    CGFloat scale;
    std::size_t wide, high;
    CGFloat imageScale;
  } cases[] = {{{3, 2}, 1.0, 3, 2, 1.0},
               {{3, 2}, 2.0, 6, 4, 2.0},
               {{3, 2}, 0.0, 9, 6, 3.0},
               {{2.5, 1}, 1.0, 3, 1, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    UIGraphicsBeginImageContextWithOptions(c.size, false, c.scale);
    const auto context = UIGraphicsGetCurrentContext();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->width(), c.wide);
    EXPECT_EQ(context->height(), c.high);
    EXPECT_EQ(context->bitmapInfo(), kBGRA);
    const auto image = UIGraphicsGetImageFromCurrentImageContext();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->scale(), c.imageScale);
    EXPECT_EQ(image->CGImage()->width(), c.wide);
    UIGraphicsEndImageContext();
  }
}

TEST(UIGraphicsImageContext, OriginIsTopLeftInPointsSoDrawnImagesLandUpsideDown) {
  UIGraphicsBeginImageContextWithOptions(CGSizeMake(2, 2), false, 2.0);
  const auto context = UIGraphicsGetCurrentContext();
  // One point right of the origin and down to the bottom: the right half of the pixels,
  // two to each image pixel.
  CGContextDrawImage(context, CGRectMake(1, 0, 1, 2), makeImage(kRedOverBlue, 1, 2, kRGBA, false));
  // The drawn rectangle covers pixel columns 2 and 3 of all four rows, each image pixel filling 2
  // × 2; the top rows show the source's bottom (blue) row, since the image is not flipped.
  const Bytes blue = {255, 0, 0, 255}, red = {0, 0, 255, 255}, none = {0, 0, 0, 0};  // B,G,R,A
  Bytes expected;
  for (const auto* pixel : {&none, &none, &blue, &blue, &none, &none, &blue, &blue,  //
                            &none, &none, &red, &red, &none, &none, &red, &red}) {
    expected.insert(expected.end(), pixel->begin(), pixel->end());
  }
  EXPECT_EQ(contents(*context), expected);
  UIGraphicsEndImageContext();
}

TEST(UIGraphicsImageContext, AnOpaqueContextStartsOpaqueBlackAndAnyOtherTransparent) {
  for (const bool opaque : {true, false}) {
    SCOPED_TRACE(opaque);
    UIGraphicsBeginImageContextWithOptions(CGSizeMake(2, 1), opaque, 1.0);
    // Opaque starts as black with full alpha; otherwise every byte is zero.
    const Bytes black = {0, 0, 0, 255, 0, 0, 0, 255};
    EXPECT_EQ(contents(*UIGraphicsGetCurrentContext()), opaque ? black : Bytes(8, 0));
    UIGraphicsEndImageContext();
  }
}

// The picture is taken before the clear below, so still matching the drawn bytes afterwards shows
// it was copied.
TEST(UIGraphicsImageContext, ContextsStackPerThreadAndTheImageIsACopy) {
  UIGraphicsBeginImageContext(CGSizeMake(1, 2));
  const auto outer = UIGraphicsGetCurrentContext();
  CGContextDrawImage(outer, CGRectMake(0, 0, 1, 2), makeImage(kRedOverBlue, 1, 2));
  const auto picture = UIGraphicsGetImageFromCurrentImageContext();

  UIGraphicsBeginImageContext(CGSizeMake(4, 4));
  EXPECT_NE(UIGraphicsGetCurrentContext(), outer);
  // A new thread sees no current context even while this one has two stacked.
  std::thread([] { EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr); }).join();
  UIGraphicsEndImageContext();

  EXPECT_EQ(UIGraphicsGetCurrentContext(), outer);
  CGContextClearRect(outer, CGRectMake(0, 0, 1, 2));
  UIGraphicsEndImageContext();
  EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
  EXPECT_EQ(UIGraphicsGetImageFromCurrentImageContext(), nullptr);

  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size(), CGSizeMake(1, 2));
  EXPECT_EQ(contents(*picture->CGImage()), (Bytes{255, 0, 0, 255, 0, 0, 255, 255}));
}

TEST(UIGraphicsImageContext, SizeWithoutPixelsLogsAndStaysBalanced) {
  UIGraphicsBeginImageContext(CGSizeMake(1, 1));
  const auto outer = UIGraphicsGetCurrentContext();
  // A zero, a negative and a huge width each log one line and leave no current context or image,
  // yet end still pops back to outer, so each begin pairs with an end.
  for (const CGSize size : {CGSizeMake(0, 5), CGSizeMake(-1, 1), CGSizeMake(1e12, 1)}) {
    SCOPED_TRACE(size.width);
    EXPECT_EQ(linesLoggedBy([&] { UIGraphicsBeginImageContext(size); }), 1u);
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
    EXPECT_EQ(UIGraphicsGetImageFromCurrentImageContext(), nullptr);
    UIGraphicsEndImageContext();
    EXPECT_EQ(UIGraphicsGetCurrentContext(), outer);
  }
  UIGraphicsEndImageContext();
}

}  // namespace
