/*
 * Checks view animation: inside a block passed to UIView::animateWithDuration, model values change
 * at once, while presentation values move toward them over the duration. Completion handlers
 * report whether the motion reached its end, and the window draws frames only while something
 * moves. Each test sets time on the fixture clock and asks the host for a frame, and only then
 * reads presentation values. So every sample belongs to an exact moment of the animation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/uikit/ui_view.h"
#include "tests/support/window_fixture.h"

namespace {

// A 400 x 400 window holding one 100 x 100 box at y = 100, so horizontal motion is read from its
// origin.x alone.
struct Animation : ::testing::Test {
  WindowFixture fixture{CGSizeMake(400, 400)};
  std::shared_ptr<UIView> box = addView(*fixture.window, CGRectMake(0, 100, 100, 100));

  // Runs one frame at exactly `time` seconds after the start.
  void frameAt(double time) {
    // Setting the clock to an absolute time rather than stepping it makes each sample land on an
    // exact fraction of the duration, whatever time earlier frames took.
    fixture.clock->advanceTo(time);
    fixture.host.frame();
  }
};

TEST_F(Animation, PresentationFollowsTheCurveWhileTheModelValueIsAtItsEnd) {
  struct Case {
    UIViewAnimationOptions options;
    // Fractions of the 200-point move; for example, 0.1291 at a quarter of the way means an
    // expected x of 25.82, allowed to be 0.1 off.
    double quarter, half, threeQuarters;  // progress of the x position at those times
  };
  // Ease-in-out is symmetric about the middle; ease-in lags behind it all the way.
  constexpr Case cases[] = {{0, 0.1291, 0.5, 0.8709},
                            {UIViewAnimationOptionCurveEaseIn, 0.0935, 0.3153, 0.6220}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    // Puts the box back at x = 0 outside any block, then lets frames run so the reset has settled
    // before the start time is read.
    box->setFrame(CGRectMake(0, 100, 100, 100));
    fixture.host.advance(0.1);
    const double start = fixture.clock->now();
    UIView::animateWithDuration(
        1.0, 0, c.options, [&] { box->setFrame(CGRectMake(200, 100, 100, 100)); }, nullptr);
    EXPECT_EQ(box->frame().origin.x, 200);  // the model moves at once
    // At the start time progress is zero, so the presentation still shows the old x of 0 although
    // the model already says 200.
    frameAt(start);
    EXPECT_EQ(box->presentationFrame().origin.x, 0);
    frameAt(start + 0.25);
    EXPECT_NEAR(box->presentationFrame().origin.x, 200 * c.quarter, 0.1);
    frameAt(start + 0.5);
    EXPECT_NEAR(box->presentationFrame().origin.x, 200 * c.half, 0.1);
    frameAt(start + 0.75);
    EXPECT_NEAR(box->presentationFrame().origin.x, 200 * c.threeQuarters, 0.1);
    frameAt(start + 1.0);
    EXPECT_EQ(box->presentationFrame().origin.x, 200);
    // Once the full second has passed the motion is over, so the window no longer reports
    // animating, and the next case starts from rest.
    EXPECT_FALSE(fixture.window->isAnimating());
  }
}

TEST_F(Animation, CompletionRunsOnceWithFinishedAfterTheLastValueArrives) {
  std::vector<bool> completions;
  const double start = fixture.clock->now();
  // Duration 0.3 after a delay of 0.2, so motion runs from start + 0.2 to start + 0.5, and both
  // changes in the block share that timing.
  UIView::animateWithDuration(
      0.3, 0.2, 0,
      [&] {
        box->setAlpha(0);
        box->setTransform(CGAffineTransformMakeScale(2, 2));
      },
      [&](bool finished) { completions.push_back(finished); });
  frameAt(start);
  frameAt(start + 0.2);  // the delay: nothing has moved yet
  EXPECT_EQ(box->presentationAlpha(), 1);
  frameAt(start + 0.35);
  // At start + 0.35 the motion is 0.15 s into 0.3 s, exactly half. The default curve gives 0.5 at
  // the half, as the first case above shows, so alpha goes from 1 to 0.5.
  EXPECT_NEAR(box->presentationAlpha(), 0.5, 0.01);
  EXPECT_TRUE(completions.empty());
  // This carries the clock past start + 0.5, so the last value arrives and the handler runs with
  // true.
  fixture.host.advance(0.2);
  EXPECT_EQ(completions, std::vector<bool>{true});
  // Further frames must not call the handler again.
  fixture.host.advance(1);
  EXPECT_EQ(completions.size(), 1u);
}

TEST_F(Animation, ABlockThatChangesNothingStillCompletes) {
  bool finished = false;
  UIView::animateWithDuration(
      0.5, [] {}, [&](bool f) { finished = f; });
  // A block that animates nothing leaves nothing to wait for, so a single frame is enough to
  // report it finished.
  fixture.host.frame();
  EXPECT_TRUE(finished);
}

TEST_F(Animation, ANewValueOutsideABlockEndsTheMotionUnfinished) {
  std::vector<bool> completions;
  UIView::animateWithDuration(
      1.0, [&] { box->setAlpha(0); }, [&](bool f) { completions.push_back(f); });
  fixture.host.advance(0.5);
  // A plain set replaces the running motion: the presentation jumps to the new value at once, and
  // the interrupted animation reports false on the next frame.
  box->setAlpha(0.8);
  EXPECT_EQ(box->presentationAlpha(), 0.8);
  fixture.host.frame();
  EXPECT_EQ(completions, std::vector<bool>{false});
}

TEST_F(Animation, AViewThatLeavesItsWindowEndsItsAnimationsUnfinished) {
  auto inner = addView(*box, CGRectMake(0, 0, 10, 10));
  std::vector<bool> completions;
  UIView::animateWithDuration(
      1.0, [&] { inner->setAlpha(0); }, [&](bool f) { completions.push_back(f); });
  fixture.host.advance(0.5);
  // Removing the superview takes inner out of the window too; its motion stops and the
  // presentation shows the model value of 0.
  box->removeFromSuperview();
  EXPECT_EQ(inner->presentationAlpha(), 0);
  fixture.host.frame();
  EXPECT_EQ(completions, std::vector<bool>{false});
}

TEST_F(Animation, ASecondAnimationStartsFromWhereTheFirstHasGot) {
  UIView::animateWithDuration(
      1.0, 0, UIViewAnimationOptionCurveLinear, [&] { box->setCenter(CGPointMake(250, 150)); },
      nullptr);
  const double start = fixture.clock->now();
  frameAt(start);
  frameAt(start + 0.5);
  EXPECT_NEAR(box->presentationFrame().origin.x, 100, 1e-9);
  UIView::animateWithDuration(
      1.0, 0, UIViewAnimationOptionCurveLinear, [&] { box->setCenter(CGPointMake(50, 150)); },
      nullptr);
  frameAt(start + 0.5);
  EXPECT_NEAR(box->presentationFrame().origin.x, 100, 1e-9);  // no jump
  frameAt(start + 1.0);
  EXPECT_NEAR(box->presentationFrame().origin.x, 50, 1e-9);
}

TEST_F(Animation, FramesAreDrawnOnlyWhileSomethingMoves) {
  fixture.host.advance(0.1);
  const int before = fixture.host.framesDrawn();
  UIView::animateWithDuration(0.5, [&] { box->setAlpha(0.5); });
  fixture.host.advance(1.0);
  const int during = fixture.host.framesDrawn() - before;
  // About 30 frames for 0.5 s of motion, with one or two of slack at either end for frames that
  // straddle the start and end.
  EXPECT_GE(during, 29);
  EXPECT_LE(during, 32);
  // With nothing moving, another second adds no frames.
  fixture.host.advance(1.0);
  EXPECT_EQ(fixture.host.framesDrawn() - before, during);
}

// A host sleeps until a delayed animation starts: the window names the start while nothing moves,
// and asks for every frame once it does.
TEST_F(Animation, TheWindowNamesWhenADelayedAnimationStartsAndNothingIsDrawnBefore) {
  fixture.host.advance(0.1);
  const double start = fixture.clock->now();
  UIView::animateWithDuration(
      0.5, 2.5, 0, [&] { box->setAlpha(0); }, nullptr);
  frameAt(start);
  EXPECT_TRUE(fixture.window->isAnimating());
  // During the delay the window gives the moment motion begins, so a host can sleep until then.
  EXPECT_DOUBLE_EQ(fixture.window->nextAnimationTime(), start + 2.5);
  const int drawn = fixture.host.framesDrawn();
  frameAt(start + 1);
  frameAt(start + 2);
  EXPECT_EQ(fixture.host.framesDrawn(), drawn) << "nothing changes while the delay runs";
  EXPECT_DOUBLE_EQ(fixture.window->nextAnimationTime(), start + 2.5);
  frameAt(start + 2.6);
  // Once something moves, the next animation time is the current time, which asks for the very
  // next frame.
  EXPECT_DOUBLE_EQ(fixture.window->nextAnimationTime(), start + 2.6) << "moving: every frame";
  frameAt(start + 3.0);
  // At start + 3.0 the 2.5 s delay and 0.5 s duration are both over.
  EXPECT_FALSE(fixture.window->isAnimating());
}

// Setting a geometry to the value it has is no change: nothing is marked for drawing, so a
// layout that places its subviews where they are does not keep the window drawing.
TEST_F(Animation, SettingTheGeometryAViewHasMarksNothing) {
  fixture.host.advance(0.1);
  // The first frames must have cleared every mark, so any mark seen below comes from a setter.
  ASSERT_FALSE(fixture.window->needsDisplay());
  const struct {
    const char* what;
    std::function<void()> set;
  } cases[] = {
      {"frame", [&] { box->setFrame(box->frame()); }},
      {"center", [&] { box->setCenter(box->center()); }},
      {"bounds", [&] { box->setBounds(box->bounds()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    EXPECT_FALSE(fixture.window->needsDisplay());
  }
  // A one-point move is a real change of frame.
  box->setFrame(CGRectMake(1, 100, 100, 100));
  EXPECT_TRUE(fixture.window->needsDisplay()) << "a real change still marks";
}

}  // namespace
