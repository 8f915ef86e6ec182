/*
 * Tests how touches are shared between a panel filling a 300 x 300 window, a 60 x 40 button at
 * (100, 100) inside it, and gesture recognizers added to either. SetUp's targets log the button's
 * events in order. recognizerOn logs each state a recognizer reports into a vector owned by the
 * caller. Each test drives taps, drags or single touch phases through the host. It then checks
 * which of the button, a recognizer or a recording view heard the touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/ui_control.h"
#include "platform/uikit/ui_pan_gesture_recognizer.h"
#include "platform/uikit/ui_tap_gesture_recognizer.h"
#include "tests/support/window_fixture.h"

namespace {

struct Touches : ::testing::Test {
  WindowFixture fixture{CGSizeMake(300, 300)};
  std::shared_ptr<UIView> panel = addView(*fixture.window, CGRectMake(0, 0, 300, 300));
  std::shared_ptr<UIControl> button = addView<UIControl>(*panel, CGRectMake(100, 100, 60, 40));
  std::vector<UIControlEvents> buttonEvents;

  // Three targets each append their own event, so tests can compare both the order and the count
  // of events.
  void SetUp() override {
    button->addTarget([this](UIControl*) { buttonEvents.push_back(UIControlEventTouchUpInside); },
                      UIControlEventTouchUpInside);
    button->addTarget([this](UIControl*) { buttonEvents.push_back(UIControlEventTouchUpOutside); },
                      UIControlEventTouchUpOutside);
    button->addTarget([this](UIControl*) { buttonEvents.push_back(UIControlEventTouchCancel); },
                      UIControlEventTouchCancel);
  }

  // states is captured by pointer, so the caller's vector must outlive every touch sent during the
  // test.
  template <class Recognizer>
  std::shared_ptr<Recognizer> recognizerOn(UIView& view, std::vector<long>* states) {
    auto recognizer = std::make_shared<Recognizer>();
    recognizer->addTarget([states](UIGestureRecognizer* r) { states->push_back(r->state()); });
    view.addGestureRecognizer(recognizer);
    return recognizer;
  }
};

TEST_F(Touches, ButtonTapWinsOverATapRecognizerOfAnAncestor) {
  std::vector<long> taps;
  recognizerOn<UITapGestureRecognizer>(*panel, &taps);
  // (130, 120) lies inside the button.
  fixture.host.tap(CGPointMake(130, 120));
  EXPECT_EQ(buttonEvents, std::vector<UIControlEvents>{UIControlEventTouchUpInside});
  EXPECT_TRUE(taps.empty());
  // Beside the button the recogniser has the tap.
  fixture.host.tap(CGPointMake(20, 20));
  EXPECT_EQ(taps, std::vector<long>{UIGestureRecognizerStateRecognized});
  EXPECT_EQ(buttonEvents.size(), 1u);
}

TEST_F(Touches, ATapRecognizerOnTheButtonItselfStillWins) {
  std::vector<long> taps;
  // When the recognizer is on the button itself, the tap is recognised and the button gets a
  // cancel instead of a touch up.
  recognizerOn<UITapGestureRecognizer>(*button, &taps);
  fixture.host.tap(CGPointMake(130, 120));
  EXPECT_EQ(taps.size(), 1u);
  EXPECT_EQ(buttonEvents, std::vector<UIControlEvents>{UIControlEventTouchCancel});
}

TEST_F(Touches, RecognizedTapCancelsTheViewsTouchesUnlessToldNotTo) {
  for (const bool cancels : {true, false}) {
    SCOPED_TRACE(cancels);
    auto view = addView<RecordingView>(*panel, CGRectMake(0, 200, 100, 100));
    std::vector<long> taps;
    // "b" is logged when a touch begins, then "c" if it is cancelled or "e" if it ends.
    recognizerOn<UITapGestureRecognizer>(*panel, &taps)->setCancelsTouchesInView(cancels);
    fixture.host.tap(CGPointMake(50, 250));
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(view->heard, cancels ? "bc" : "be");
    view->removeFromSuperview();
    // The view and the single recognizer are removed so the second pass starts with the same setup
    // as the first.
    panel->removeGestureRecognizer(panel->gestureRecognizers().front().get());
  }
}

TEST_F(Touches, ButtonFiresOnlyWhenReleasedWithinItsMargin) {
  struct Case {
    CGFloat releaseX;
    UIControlEvents expected;
  };
  // The button spans x 100 to 160; a touch counts as inside up to 70 points beyond.
  constexpr Case cases[] = {{130, UIControlEventTouchUpInside},
                            {225, UIControlEventTouchUpInside},
                            {235, UIControlEventTouchUpOutside}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.releaseX);
    buttonEvents.clear();
    fixture.host.drag(CGPointMake(130, 120), CGPointMake(c.releaseX, 120), 0.2);
    EXPECT_EQ(buttonEvents, std::vector<UIControlEvents>{c.expected});
    EXPECT_FALSE(button->isHighlighted());
  }
}

TEST_F(Touches, ButtonIsHighlightedOnlyWhileTheTouchIsNearIt) {
  fixture.host.touch(UITouchPhaseBegan, CGPointMake(130, 120));
  EXPECT_TRUE(button->isHighlighted());
  // 280 is 120 points past the right edge, beyond the margin of 70.
  fixture.host.touch(UITouchPhaseMoved, CGPointMake(280, 120));
  EXPECT_FALSE(button->isHighlighted());
  fixture.host.touch(UITouchPhaseMoved, CGPointMake(140, 120));
  EXPECT_TRUE(button->isHighlighted());
  fixture.host.touch(UITouchPhaseEnded, CGPointMake(140, 120));
  EXPECT_FALSE(button->isHighlighted());
}

TEST_F(Touches, APanOverAButtonCancelsItAndReportsTranslation) {
  std::vector<long> states;
  auto pan = recognizerOn<UIPanGestureRecognizer>(*panel, &states);
  CGPoint lastTranslation;
  pan->addTarget(
      [&](UIGestureRecognizer*) { lastTranslation = pan->translationInView(panel.get()); });
  // A 100-point drag straight down over the button.
  fixture.host.drag(CGPointMake(130, 120), CGPointMake(130, 220), 0.25);
  EXPECT_EQ(buttonEvents, std::vector<UIControlEvents>{UIControlEventTouchCancel});
  ASSERT_GE(states.size(), 3u);
  EXPECT_EQ(states.front(), UIGestureRecognizerStateBegan);
  EXPECT_EQ(states.back(), UIGestureRecognizerStateEnded);
  EXPECT_EQ(lastTranslation, CGPointMake(0, 100));
  EXPECT_EQ(pan->state(), UIGestureRecognizerStatePossible);  // ready for the next gesture
}

TEST_F(Touches, PanVelocityFollowsTheLastMoves) {
  auto pan = std::make_shared<UIPanGestureRecognizer>();
  CGPoint velocity;
  pan->addTarget([&](UIGestureRecognizer*) { velocity = pan->velocityInView(nullptr); });
  panel->addGestureRecognizer(pan);
  // 200 points in 0.5 seconds gives 400 points per second.
  fixture.host.drag(CGPointMake(10, 10), CGPointMake(10, 210), 0.5);  // 400 points per second
  EXPECT_NEAR(velocity.y, 400, 1);
  EXPECT_NEAR(velocity.x, 0, 1e-9);
}

TEST_F(Touches, DisabledOrRefusedRecognizersLeaveTheTouchToTheView) {
  struct Refusing : UIGestureRecognizerDelegate {
    bool gestureRecognizerShouldBegin(UIGestureRecognizer&) override { return false; }
  };
  auto refusing = std::make_shared<Refusing>();
  auto view = addView<RecordingView>(*panel, CGRectMake(0, 200, 100, 100));
  std::vector<long> states;
  auto tap = recognizerOn<UITapGestureRecognizer>(*panel, &states);
  // The first tap meets a disabled recognizer and the second a refusing delegate. Neither reports
  // a state, and the view hears both taps.
  tap->setEnabled(false);
  fixture.host.tap(CGPointMake(50, 250));
  tap->setEnabled(true);
  tap->setDelegate(refusing);
  fixture.host.tap(CGPointMake(50, 250));
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(view->heard, "bebe");
}

TEST_F(Touches, DoubleTapNeedsTwoQuickTapsInOnePlace) {
  std::vector<long> states;
  recognizerOn<UITapGestureRecognizer>(*panel, &states)->setNumberOfTapsRequired(2);
  fixture.host.tap(CGPointMake(20, 20));
  // Half a second between taps is too slow, so these two are not a double tap. The third tap
  // follows the second at once and completes one.
  fixture.host.advance(0.5);
  fixture.host.tap(CGPointMake(20, 20));
  EXPECT_TRUE(states.empty());
  fixture.host.tap(CGPointMake(20, 20));
  EXPECT_EQ(states.size(), 1u);
}

TEST_F(Touches, TouchesThatBeginOutsideEveryInteractiveViewGoNowhere) {
  // With interaction off on the window, the touch never reaches the button.
  fixture.window->setUserInteractionEnabled(false);
  fixture.host.tap(CGPointMake(130, 120));
  EXPECT_TRUE(buttonEvents.empty());
}

}  // namespace
