/*
 * Checks UIImageView with a tiny two-pixel picture: its placement for each content mode and
 * orientation, and its size, hit testing and fit for a turned picture and for no picture.
 * twoPixelImage wraps the static bytes in a 2 x 1 bitmap at scale 1 with the given orientation.
 * Each case builds a fresh window and reads pixels at fixed points.
 */
#include "platform/uikit/ui_image_view.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/coregraphics/cg_image.h"
#include "platform/uikit/ui_image.h"
#include "tests/support/window_fixture.h"

namespace {

// Two pixels side by side, red then blue, as R,G,B,A bytes (bitmap info 16385).
constexpr std::uint8_t redThenBlue[] = {255, 0, 0, 255, 0, 0, 255, 255};

std::shared_ptr<UIImage> twoPixelImage(UIImageOrientation orientation) {
  // The provider reads the static array directly and is given no release callback.
  auto provider = CGDataProviderCreateWithData(nullptr, redThenBlue, sizeof redThenBlue, nullptr);
  // Two pixels wide and one high, 8 bits per component, 32 bits per pixel, 8 bytes per row.
  auto bitmap = CGImageCreate(2, 1, 8, 32, 8, CGColorSpaceCreateDeviceRGB(),
                              kCGBitmapByteOrder32Big | kCGImageAlphaPremultipliedLast, provider,
                              nullptr, false, kCGRenderingIntentDefault);
  return UIImage::imageWithCGImage(bitmap, 1, orientation);
}

constexpr platform::Pixel red{255, 0, 0, 255};
constexpr platform::Pixel blue{0, 0, 255, 255};
constexpr platform::Pixel black{0, 0, 0, 255};

TEST(ImageView, PlacesThePictureByContentModeAndOrientation) {
  struct Case {
    const char* name;
    UIViewContentMode mode;
    UIImageOrientation orientation;
    platform::Pixel left, right, top;
  };
  // A 40 x 40 view showing a 2 x 1 picture; pixels sampled at the left, right and top middle.
  constexpr Case cases[] = {
      {"fill", UIViewContentModeScaleToFill, UIImageOrientationUp, red, blue, red},
      {"fit", UIViewContentModeScaleAspectFit, UIImageOrientationUp, red, blue, black},
      {"fill turned", UIViewContentModeScaleToFill, UIImageOrientationDown, blue, red, blue},
      {"mirrored", UIViewContentModeScaleAspectFit, UIImageOrientationUpMirrored, blue, red, black},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowFixture fixture(CGSizeMake(40, 140));
    auto view = addView<UIImageView>(*fixture.window, CGRectMake(0, 100, 40, 40));
    view->setContentMode(c.mode);
    view->setImage(twoPixelImage(c.orientation));
    fixture.host.frame();
    EXPECT_EQ(fixture.host.pixel(5, 120), c.left);
    EXPECT_EQ(fixture.host.pixel(35, 120), c.right);
    // Aspect-fit puts the 2 x 1 picture into 40 x 40 as 40 x 20, centred from y 10 to 30. The
    // sample at y 3 into the view falls above it and stays black.
    EXPECT_EQ(fixture.host.pixel(5, 103), c.top);
  }
}

TEST(ImageView, TakesNoTouchesAndSizesToItsPicture) {
  auto image = twoPixelImage(UIImageOrientationLeft);
  UIImageView view(image);
  // The picture is 2 x 1; turned a quarter it measures 1 x 2.
  EXPECT_EQ(view.bounds().size, CGSizeMake(1, 2));  // a quarter turn stands the picture up
  EXPECT_EQ(view.hitTest(CGPointMake(0.5, 1), nullptr), nullptr);
  view.setImage(nullptr);
  EXPECT_EQ(view.sizeThatFits(CGSizeZero), CGSizeZero);
}

}  // namespace
