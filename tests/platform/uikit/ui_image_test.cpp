/*
 * Checks that a UIImage's size is its bitmap's pixels divided by its scale, with width and height
 * swapped for the left and right orientations, and that it keeps the given bitmap.
 */
#include "platform/uikit/ui_image.h"

#include <gtest/gtest.h>

#include "tests/support/bitmaps.h"

namespace {

TEST(UIImage, SizeIsPixelsOverScaleTurnedForTheQuarterTurns) {
  // 600 × 400 pixels at scale 2 give 300 × 200 points, or 200 × 300 when turned.
  const auto bitmap = makeImage(Bytes(600 * 400 * 4), 600, 400);
  const struct {
    UIImageOrientation orientation;
    bool turned;
  } cases[] = {
      {UIImageOrientationUp, false},          {UIImageOrientationDown, false},
      {UIImageOrientationLeft, true},         {UIImageOrientationRight, true},
      {UIImageOrientationUpMirrored, false},  {UIImageOrientationDownMirrored, false},
      {UIImageOrientationLeftMirrored, true}, {UIImageOrientationRightMirrored, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orientation);
    const auto image = UIImage::imageWithCGImage(bitmap, 2.0, c.orientation);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), c.turned ? CGSizeMake(200, 300) : CGSizeMake(300, 200));
    EXPECT_EQ(image->scale(), 2.0);
    EXPECT_EQ(image->imageOrientation(), c.orientation);
    EXPECT_EQ(image->CGImage(), bitmap);
  }
}

// A null bitmap gives no image; a default image has none and a zero size.
TEST(UIImage, WithoutABitmapThereIsNoPictureOrAnEmptyOne) {
  EXPECT_EQ(UIImage::imageWithCGImage(nullptr), nullptr);
  const UIImage empty;
  EXPECT_EQ(empty.CGImage(), nullptr);
  EXPECT_EQ(empty.size(), CGSizeZero);
}

}  // namespace
