/*
 * Checks TransientMessage from the outside on a full-screen view of a 375 by 667 window: it
 * becomes the topmost subview, fades in, holds, fades out and leaves, sits centred across at its
 * chosen height, wraps long text within margins, passes taps through and draws as a dark panel.
 * Time moves only when the fixture's host advances, so each check sees a chosen moment.
 */
#include "platform/uikit/transient_message.h"

#include <gtest/gtest.h>

#include "platform/uikit/ui_control.h"
#include "tests/support/window_fixture.h"

namespace {

using platform::TransientMessage;
using platform::TransientMessagePosition;

struct TransientMessageTest : ::testing::Test {
  WindowFixture fixture{CGSizeMake(375, 667)};
  std::shared_ptr<UIView> screen = addView(*fixture.window, CGRectMake(0, 0, 375, 667));
};

TEST_F(TransientMessageTest, FadesInStaysForItsDurationThenFadesOutAndGoes) {
  const auto message =
      TransientMessage::show(*screen, "Swipe up", 3.0, TransientMessagePosition::bottom);
  EXPECT_EQ(message->superview(), screen.get());
  EXPECT_EQ(screen->subviews().back(), message);
  // Renders one frame without moving the clock, so the fade has not begun and alpha is still zero.
  fixture.host.frame();
  EXPECT_NEAR(message->presentationAlpha(), 0, 1e-9);
  fixture.host.advance(0.1);
  EXPECT_GT(message->presentationAlpha(), 0);
  EXPECT_LT(message->presentationAlpha(), 1);
  // Times add up: 0.1 + 2.7 = 2.8 seconds, still inside the 3-second duration, so fully shown; at
  // 3.1 it is fading but still attached; by 3.3 it has left its superview and no animation
  // remains.
  fixture.host.advance(2.7);
  EXPECT_EQ(message->presentationAlpha(), 1);
  fixture.host.advance(0.3);
  EXPECT_LT(message->presentationAlpha(), 1);
  EXPECT_EQ(message->superview(), screen.get());
  fixture.host.advance(0.2);
  EXPECT_EQ(message->superview(), nullptr);
  EXPECT_FALSE(fixture.window->isAnimating());
}

TEST_F(TransientMessageTest, PositionOnePlacesItLowAndPositionTwoInTheMiddle) {
  const auto low = TransientMessage::show(*screen, "Swipe up to change quote.", 3.0,
                                          TransientMessagePosition::bottom);
  const auto middle = TransientMessage::show(*screen, "Message Copied to clipboard.", 3.0,
                                             TransientMessagePosition::center);
  // The raw values are pinned so callers passing 1 or 2 still get bottom and center.
  EXPECT_EQ(static_cast<long>(TransientMessagePosition::bottom), 1);
  EXPECT_EQ(static_cast<long>(TransientMessagePosition::center), 2);
  for (const auto& message : {low, middle})
    EXPECT_NEAR(CGRectGetMidX(message->frame()), 375.0 / 2, 0.5);
  EXPECT_NEAR(CGRectGetMidY(middle->frame()), 667.0 / 2, 0.5);
  // Bottom means wholly inside the screen's lowest quarter: top below 667 × 3/4 = 500.25, bottom
  // above 667.
  EXPECT_GT(CGRectGetMinY(low->frame()), 667.0 * 3 / 4);
  EXPECT_LT(CGRectGetMaxY(low->frame()), 667);
}

TEST_F(TransientMessageTest, ALongTextWrapsInsideTheView) {
  const auto message = TransientMessage::show(
      *screen,
      "A message far longer than one line of the screen can hold, so that it has to wrap onto "
      "several lines to be read whole.",
      3.0, TransientMessagePosition::center);
  // At least 24 points from each side, so x stays within 24..351 on the 375-wide screen; a height
  // over 60 points is taken as the text using several lines.
  EXPECT_GE(CGRectGetMinX(message->frame()), 24);
  EXPECT_LE(CGRectGetMaxX(message->frame()), 375 - 24);
  EXPECT_GT(CGRectGetHeight(message->frame()), 60);
}

TEST_F(TransientMessageTest, TouchesGoThroughItToTheViewsBelow) {
  auto button = addView<UIControl>(*screen, CGRectMake(0, 0, 375, 667));
  int taps = 0;
  button->addTarget([&](UIControl*) { ++taps; }, UIControlEventTouchUpInside);
  const auto message =
      TransientMessage::show(*screen, "Over the button", 3.0, TransientMessagePosition::center);
  // Half a second in, the message is on screen, yet a tap at its centre must still reach the
  // button below.
  fixture.host.advance(0.5);
  const CGRect frame = message->frame();
  fixture.host.tap(CGPointMake(CGRectGetMidX(frame), CGRectGetMidY(frame)));
  EXPECT_EQ(taps, 1);
}

TEST_F(TransientMessageTest, IsDrawnAsADarkPanelOverItsView) {
  screen->setBackgroundColor(UIColor::whiteColor());
  const auto message =
      TransientMessage::show(*screen, "Saved", 3.0, TransientMessagePosition::center);
  fixture.host.advance(1.0);
  const CGRect frame = message->frame();
  // Four pixels in from the panel's left edge at mid-height; a red channel under 80 on a white
  // screen means dark, while (5, 5), outside the panel, stays white.
  const auto edge = fixture.host.pixel(static_cast<int>(CGRectGetMinX(frame)) + 4,
                                       static_cast<int>(CGRectGetMidY(frame)));
  EXPECT_LT(edge.red, 80);
  EXPECT_EQ(fixture.host.pixel(5, 5), (platform::Pixel{255, 255, 255, 255}));
}

}  // namespace
