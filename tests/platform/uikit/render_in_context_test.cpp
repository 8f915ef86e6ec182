/*
 * Draws a view tree into bitmaps and reads the pixels back. A red card holds a blue inner view
 * that an animation has moved half way. The card's layer is rendered at scale 2, first into a
 * UIKit image context and then into a CoreGraphics context with the other byte order. Pixels from
 * both must match. pixelOf reads a pixel in either layout as red, green, blue and alpha, so the
 * comparisons ignore byte order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/coregraphics/cg_context.h"
#include "platform/uikit/ui_graphics_image_context.h"
#include "platform/uikit/ui_view.h"
#include "tests/support/window_fixture.h"

namespace {

// Channels are 0 to 255 as stored. The defaulted == lets EXPECT_EQ compare whole pixels.
struct Rgba {
  int red, green, blue, alpha;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A pixel of an image's bitmap in either layout, premultiplied as stored.
Rgba pixelOf(const CGImage& image, std::size_t x, std::size_t y) {
  // Each pixel takes 4 bytes, but rows may be padded, so the row step is bytesPerRow rather than 4
  // times the width.
  const std::uint8_t* p = image.data() + y * image.bytesPerRow() + 4 * x;
  if (image.layout() == platform::PixelLayout::BGRA)
    return {p[2], p[1], p[0], p[3]};
  return {p[0], p[1], p[2], p[3]};
}

TEST(RenderInContext, DrawsTheTreeWhereItShowsAtTheContextsScale) {
  WindowFixture fixture;
  auto card = addView(*fixture.window, CGRectMake(100, 200, 50, 40));
  card->setBackgroundColor(UIColor::colorWithRed(1, 0, 0, 1));
  auto inner = addView(*card, CGRectMake(10, 10, 20, 20));
  inner->setBackgroundColor(UIColor::colorWithRed(0, 0, 1, 1));
  // Half way through a move, the inner view is drawn where the screen shows it.
  UIView::animateWithDuration(1, [&] { inner->setFrame(CGRectMake(30, 10, 20, 20)); });
  // Half of a one-second animation has run, so the shown frame lies between the old x of 10 and
  // the new x of 30.
  fixture.host.advance(0.5);
  const CGFloat shownX = inner->presentationFrame().origin.x;
  ASSERT_GT(shownX, 10);
  ASSERT_LT(shownX, 30);

  // Scale 2 turns the 50 x 40 point card into 100 x 80 pixels.
  UIGraphicsBeginImageContextWithOptions(card->bounds().size, false, 2);
  card->layer().renderInContext(UIGraphicsGetCurrentContext());
  const auto image = UIGraphicsGetImageFromCurrentImageContext();
  UIGraphicsEndImageContext();
  ASSERT_TRUE(image);
  const CGImage& bitmap = *image->CGImage();
  ASSERT_EQ(bitmap.width(), 100u);
  ASSERT_EQ(bitmap.height(), 80u);
  EXPECT_EQ(pixelOf(bitmap, 2, 2), (Rgba{255, 0, 0, 255})) << "top left: the card";
  EXPECT_EQ(pixelOf(bitmap, 2, 78), (Rgba{255, 0, 0, 255})) << "bottom left: the card";
  // Points become pixels by doubling. The probes sit 2 points either side of the inner view's
  // shown left edge. For example, shownX 20 gives innerX 40, so pixel 44 is blue and pixel 36 is
  // red. Pixel row 24 is point 12, inside the inner view's 10 to 30.
  const auto innerX = static_cast<std::size_t>(shownX * 2);
  EXPECT_EQ(pixelOf(bitmap, innerX + 4, 24), (Rgba{0, 0, 255, 255})) << "the inner view";
  EXPECT_EQ(pixelOf(bitmap, innerX - 4, 24), (Rgba{255, 0, 0, 255})) << "left of it";

  // A context of the other layout gets the same picture.
  auto rgba = CGBitmapContextCreate(nullptr, 100, 80, 8, 0, CGColorSpaceCreateDeviceRGB(),
                                    kCGImageAlphaPremultipliedLast | kCGBitmapByteOrder32Big);
  ASSERT_TRUE(rgba);
  // A CoreGraphics bitmap context has its origin at the bottom left. Moving it up by the height of
  // 80 and scaling by (2, -2) flips y and doubles the scale, so the drawing lands as it does in
  // the image context.
  rgba->translateCTM(0, 80);
  rgba->scaleCTM(2, -2);
  card->layer().renderInContext(rgba);
  const auto copy = CGBitmapContextCreateImage(rgba);
  for (const auto& [x, y] : {std::pair<std::size_t, std::size_t>{2, 2}, {innerX + 4, 24}, {2, 78}})
    EXPECT_EQ(pixelOf(*copy, x, y), pixelOf(bitmap, x, y)) << x << ", " << y;
}

}  // namespace
