/*
 * Checks what the window draws by reading single pixels. A card 20 wide and 20 high sits at y = 60
 * in a window 20 wide and 100 high. at() draws a frame first, then reads the pixel offset by the
 * card's top. The tests cover clipping to a corner radius, a border drawn over subviews, a
 * translucent group drawn as one picture, and skipping frames when nothing changes.
 */
#include <gtest/gtest.h>

#include "platform/uikit/ui_view.h"
#include "tests/support/window_fixture.h"

namespace {

constexpr platform::Pixel black{0, 0, 0, 255};
constexpr platform::Pixel white{255, 255, 255, 255};
constexpr platform::Pixel red{255, 0, 0, 255};

// A 20 x 20 window, black where nothing is drawn. The status bar lies outside it: views start
// below y = 50.
struct Drawing : ::testing::Test {
  WindowFixture fixture{CGSizeMake(20, 100)};
  std::shared_ptr<UIView> card = addView(*fixture.window, CGRectMake(0, 60, 20, 20));

  platform::Pixel at(int x, int y) {
    fixture.host.frame();
    return fixture.host.pixel(x, 60 + y);
  }
};

TEST_F(Drawing, CornerRadiusClipsSubviewsOnlyWhenMasking) {
  card->layer().setCornerRadius(10);
  auto content = addView(*card, card->bounds());
  content->setBackgroundColor(UIColor::whiteColor());
  // A radius alone does not clip, so the white subview still shows in the corner.
  EXPECT_EQ(at(0, 0), white);
  card->setClipsToBounds(true);
  EXPECT_EQ(at(0, 0), black);
  EXPECT_EQ(at(10, 10), white);
  EXPECT_EQ(at(10, 3), white);
  // Pixel (1, 1) lies about 12 points from the arc's centre at (10, 10), outside the radius of 10,
  // so it is clipped.
  EXPECT_EQ(at(1, 1), black);
}

TEST_F(Drawing, BorderIsDrawnInsideTheBoundsAboveSubviews) {
  card->setBackgroundColor(UIColor::whiteColor());
  card->layer().setBorderWidth(2);
  card->layer().setBorderColor(UIColor::colorWithRed(1, 0, 0, 1).CGColor());
  auto content = addView(*card, card->bounds());
  content->setBackgroundColor(UIColor::whiteColor());
  EXPECT_EQ(at(0, 10), red);
  EXPECT_EQ(at(1, 10), red);
  EXPECT_EQ(at(2, 10), white);
  // Row 59 is just above the card, so the border stays inside its bounds.
  EXPECT_EQ(fixture.host.pixel(10, 59), black);
}

TEST_F(Drawing, TranslucentSubtreeIsCompositedAsOnePicture) {
  card->setAlpha(0.5);
  addView(*card, CGRectMake(0, 0, 15, 20))->setBackgroundColor(UIColor::whiteColor());
  addView(*card, CGRectMake(5, 0, 15, 20))->setBackgroundColor(UIColor::whiteColor());
  // Where the two overlap, white at half strength, not a second layer of it.
  EXPECT_NEAR(at(10, 10).red, 128, 1);
  EXPECT_NEAR(at(2, 10).red, 128, 1);
}

TEST_F(Drawing, NothingIsDrawnWhenNothingChanged) {
  card->setBackgroundColor(UIColor::whiteColor());
  fixture.host.advance(0.1);
  const int drawn = fixture.host.framesDrawn();
  fixture.host.advance(1);
  EXPECT_EQ(fixture.host.framesDrawn(), drawn);
  card->setBackgroundColor(UIColor::blackColor());
  fixture.host.advance(1);
  // One change draws exactly one frame.
  EXPECT_EQ(fixture.host.framesDrawn(), drawn + 1);
}

}  // namespace
