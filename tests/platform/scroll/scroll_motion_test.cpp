#include "platform/scroll/scroll_motion.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr CGFloat page = 812;
constexpr double frame = 1.0 / 60;

// Ticks a frame at a time until the motion rests; returns the time it came to rest.
double settle(ScrollMotion& motion, double now) {
  for (int frames = 0; frames < 60 * 30 && motion.phase() != ScrollMotion::Phase::resting;
       ++frames) {
    now += frame;
    motion.tick(now);
  }
  return now;
}

// A reader's table: 220 pages of 812 points.
class PagedMotionTest : public testing::Test {
 protected:
  PagedMotionTest() {
    motion.setBounds(220 * page, page);
    motion.setPagingEnabled(true);
  }

  // Drags by `translation` over a tenth of a second and lets go at `velocity`.
  void swipe(CGFloat translation, CGFloat velocity) {
    motion.beginDrag(now);
    for (int step = 1; step <= 6; ++step) {
      now += frame;
      motion.dragTo(translation * step / 6);
    }
    motion.release(velocity, now);
  }

  ScrollMotion motion;
  double now = 10;
};

struct PagingCase {
  const char* what;
  int fromPage;
  CGFloat dragged;   // finger travel in pages, positive up (towards the next page)
  CGFloat velocity;  // finger speed in points per second, positive down
  int expectedPage;
};

TEST_F(PagedMotionTest, ReleaseSnapsToAtMostOnePageAway) {
  constexpr std::array cases{
      PagingCase{"40 % slow goes back", 5, 0.4, -100, 5},
      PagingCase{"60 % slow turns", 5, 0.6, -100, 6},
      PagingCase{"10 % fast turns", 5, 0.1, -800, 6},
      PagingCase{"60 % slow back down turns back", 5, -0.6, 100, 4},
      PagingCase{"10 % fast down turns back", 5, -0.1, 800, 4},
      PagingCase{"half a page exactly stays", 5, 0.5, 0, 5},
      PagingCase{"a flick against the drag wins", 5, 0.6, 800, 4},
      PagingCase{"a page and a half turns one", 5, 1.5, -100, 6},
      PagingCase{"a very fast flick turns one", 5, 0.1, -20000, 6},
      PagingCase{"fast flick at the last page stays", 219, 0.1, -800, 219},
      PagingCase{"dragging down at the top stays", 0, -0.3, 100, 0},
      PagingCase{"flicking down at the top stays", 0, -0.1, 2000, 0},
  };
  for (const PagingCase& c : cases) {
    SCOPED_TRACE(c.what);
    motion.setOffset(c.fromPage * page);
    swipe(-c.dragged * page, c.velocity);
    const double released = now;
    now = settle(motion, now);
    EXPECT_EQ(motion.phase(), ScrollMotion::Phase::resting);
    EXPECT_EQ(motion.offset(), c.expectedPage * page);
    EXPECT_LE(now - released, ScrollMotion::snapDuration + frame + 1e-9);
  }
}

TEST_F(PagedMotionTest, SnapEasesOutAndCanBeAskedForAnyFrame) {
  motion.setOffset(3 * page);
  swipe(-0.6 * page, 0);
  const CGFloat released = motion.offset();
  ASSERT_EQ(motion.phase(), ScrollMotion::Phase::snapping);
  EXPECT_EQ(motion.snapTarget(), 4 * page);
  EXPECT_EQ(motion.offsetAt(now), released);
  // Ease-out: more than half the way in the first half of the time.
  const CGFloat halfTime = motion.offsetAt(now + ScrollMotion::snapDuration / 2);
  EXPECT_GT(halfTime - released, (4 * page - released) / 2);
  CGFloat previous = released;
  for (double t = now; t <= now + ScrollMotion::snapDuration; t += 0.01) {
    const CGFloat at = motion.offsetAt(t);
    EXPECT_GE(at, previous) << "at " << t - now;
    EXPECT_LE(at, 4 * page);
    previous = at;
  }
  EXPECT_EQ(motion.offsetAt(now + ScrollMotion::snapDuration), 4 * page);

  // Asking changes nothing; ticking moves and, at the end, rests.
  EXPECT_EQ(motion.offset(), released);
  EXPECT_TRUE(motion.tick(now + 0.1));
  EXPECT_EQ(motion.offset(), motion.offsetAt(now + 0.1));
  EXPECT_TRUE(motion.tick(now + ScrollMotion::snapDuration));
  EXPECT_EQ(motion.phase(), ScrollMotion::Phase::resting);
  EXPECT_FALSE(motion.tick(now + 1));
}

TEST_F(PagedMotionTest, CatchingASnapKeepsItsPlaceAndItsTargetPage) {
  motion.setOffset(3 * page);
  swipe(-0.6 * page, 0);
  const double caught = now + 0.1;
  const CGFloat there = motion.offsetAt(caught);
  motion.beginDrag(caught);
  EXPECT_EQ(motion.phase(), ScrollMotion::Phase::dragging);
  EXPECT_EQ(motion.offset(), there);
  motion.dragTo(0);
  EXPECT_EQ(motion.offset(), there);
  // Let go without moving: the page the snap was heading for, not the one it left.
  motion.release(0, caught);
  now = settle(motion, caught);
  EXPECT_EQ(motion.offset(), 4 * page);
}

TEST_F(PagedMotionTest, ShortLastPageSnapsToTheEndOfTheContent) {
  motion.setBounds(1000, page);
  motion.setOffset(0);
  swipe(-0.6 * page, 0);
  settle(motion, now);
  EXPECT_EQ(motion.offset(), 188);
  swipe(0.1 * page, 800);
  settle(motion, now);
  EXPECT_EQ(motion.offset(), 0);
}

TEST(ScrollMotionTest, DragFollowsTheFingerAndPullsLessAndLessPastAnEnd) {
  ScrollMotion motion;
  motion.setBounds(2000, page);
  motion.setOffset(500);
  motion.beginDrag(0);
  motion.dragTo(-300);
  EXPECT_EQ(motion.offset(), 800);
  motion.dragTo(400);
  EXPECT_EQ(motion.offset(), 100);

  // Past the top: 100, 200 and 2000 points beyond it.
  motion.dragTo(600);
  const CGFloat pulled100 = -motion.offset();
  motion.dragTo(700);
  const CGFloat pulled200 = -motion.offset();
  motion.dragTo(2500);
  const CGFloat pulled2000 = -motion.offset();
  EXPECT_GT(pulled100, 0);
  EXPECT_LT(pulled100, 100 * ScrollMotion::rubberBandFactor);
  EXPECT_GT(pulled200, pulled100);
  EXPECT_LT(pulled200, 2 * pulled100);
  EXPECT_LT(pulled2000, page);

  // Past the bottom, the same pull the other way.
  motion.dragTo(500 - (2000 - page) - 100);
  EXPECT_DOUBLE_EQ(motion.offset(), 2000 - page + pulled100);
}

// The pull past an end, worked out by hand for a viewport of 812 points: a finger x points past
// the end moves the content (1 - 1 / (0.55 x / 812 + 1)) * 812 points.
TEST(ScrollMotionTest, ThePullPastAnEndIsTheDiminishingRubberBand) {
  struct Case {
    CGFloat beyond;  // finger travel past the end, in points
    CGFloat pulled;  // how far the content follows it
  };
  constexpr Case cases[] = {
      {50, 26.599}, {100, 51.511}, {200, 96.876}, {812, 288.129}, {2000, 467.155}};
  ScrollMotion motion;
  motion.setBounds(2000, page);
  const CGFloat bottom = 2000 - page;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.beyond << " points past the end");
    motion.setOffset(0);
    motion.beginDrag(0);
    motion.dragTo(c.beyond);
    EXPECT_NEAR(motion.offset(), -c.pulled, 0.01) << "past the top";
    motion.setOffset(bottom);
    motion.beginDrag(0);
    motion.dragTo(-c.beyond);
    EXPECT_NEAR(motion.offset(), bottom + c.pulled, 0.01) << "past the bottom";
  }
}

TEST(ScrollMotionTest, ReleasePastAnEndSpringsBackWithoutPaging) {
  ScrollMotion motion;
  motion.setBounds(2000, page);
  motion.beginDrag(0);
  motion.dragTo(150);
  const CGFloat pulled = motion.offset();
  motion.release(0, 0.1);
  EXPECT_EQ(motion.phase(), ScrollMotion::Phase::snapping);
  // Caught again on the way back: no jump, and a zero drag holds it where it was.
  const CGFloat there = motion.offsetAt(0.15);
  EXPECT_LT(pulled, there);
  motion.beginDrag(0.15);
  motion.dragTo(0);
  EXPECT_NEAR(motion.offset(), there, 1e-9);
  motion.release(0, 0.15);
  settle(motion, 0.15);
  EXPECT_EQ(motion.offset(), 0);
}

TEST(ScrollMotionTest, DecelerationSlowsExponentiallyAndStops) {
  ScrollMotion motion;
  motion.setBounds(100000, page);
  motion.setOffset(1000);
  motion.beginDrag(0);
  motion.dragTo(-50);
  motion.release(-1000, 0.05);
  ASSERT_EQ(motion.phase(), ScrollMotion::Phase::decelerating);

  // The speed a millisecond later is 0.998 of what it was.
  const double ms = 0.001;
  const CGFloat early = motion.offsetAt(0.05 + ms) - motion.offsetAt(0.05);
  const CGFloat later = motion.offsetAt(0.05 + 2 * ms) - motion.offsetAt(0.05 + ms);
  EXPECT_NEAR(later / early, ScrollMotion::decelerationRatePerMillisecond, 1e-6);

  const double rest = settle(motion, 0.05);
  EXPECT_EQ(motion.phase(), ScrollMotion::Phase::resting);
  // From 1000 points per second down to 5 takes ln(5 / 1000) / (1000 ln 0.998), about 2.65 s.
  EXPECT_NEAR(rest - 0.05, std::log(5.0 / 1000) / (1000 * std::log(0.998)), frame);
  // Coasting covers (1000 - 5) / -(1000 ln 0.998), about 497 points.
  EXPECT_NEAR(motion.offset(), 1050 + 995 / -(1000 * std::log(0.998)), 1e-6);
}

TEST(ScrollMotionTest, DecelerationStopsAtAnEndAndSlowReleaseRestsAtOnce) {
  ScrollMotion motion;
  motion.setBounds(5000, page);
  motion.setOffset(100);
  motion.beginDrag(0);
  motion.release(3000, 0);  // finger flung down: the content runs to the top
  const double rest = settle(motion, 0);
  EXPECT_EQ(motion.offset(), 0);
  EXPECT_LT(rest, 0.2);

  motion.setOffset(700);
  motion.beginDrag(1);
  motion.dragTo(-20);
  motion.release(-4, 1.1);
  EXPECT_EQ(motion.phase(), ScrollMotion::Phase::resting);
  EXPECT_EQ(motion.offset(), 720);
}

TEST_F(PagedMotionTest, WheelStepTurnsOnePageWithTheSnap) {
  motion.setOffset(0);
  motion.wheel(1, now);
  EXPECT_EQ(motion.phase(), ScrollMotion::Phase::snapping);
  EXPECT_EQ(motion.snapTarget(), page);
  now = settle(motion, now);
  EXPECT_EQ(motion.offset(), page);

  // A second step during a snap counts from where that snap is going.
  motion.wheel(1, now);
  motion.wheel(1, now + 0.05);
  now = settle(motion, now + 0.05);
  EXPECT_EQ(motion.offset(), 3 * page);

  // Half steps add up to one.
  motion.wheel(-0.5, now);
  EXPECT_EQ(motion.phase(), ScrollMotion::Phase::resting);
  motion.wheel(-0.5, now);
  now = settle(motion, now);
  EXPECT_EQ(motion.offset(), 2 * page);

  motion.setOffset(0);
  motion.wheel(-1, now);
  EXPECT_EQ(motion.phase(), ScrollMotion::Phase::resting);
  EXPECT_EQ(motion.offset(), 0);
  motion.setOffset(219 * page);
  motion.wheel(3, now);
  EXPECT_EQ(motion.offset(), 219 * page);
  EXPECT_EQ(motion.phase(), ScrollMotion::Phase::resting);

  // No wheel while a finger holds the content.
  motion.setOffset(page);
  motion.beginDrag(now);
  motion.wheel(1, now);
  EXPECT_EQ(motion.offset(), page);
}

TEST(ScrollMotionTest, WheelStepMovesAFixedDistanceClampedToTheContent) {
  ScrollMotion motion;
  motion.setBounds(1000, page);  // offsets 0 to 188
  motion.wheel(1, 0);
  EXPECT_EQ(motion.offset(), ScrollMotion::wheelStepDistance);
  motion.wheel(10, 0);
  EXPECT_EQ(motion.offset(), 188);
  motion.wheel(-2, 0);
  EXPECT_EQ(motion.offset(), 188 - 2 * ScrollMotion::wheelStepDistance);
  motion.wheel(-20, 0);
  EXPECT_EQ(motion.offset(), 0);
  EXPECT_EQ(motion.phase(), ScrollMotion::Phase::resting);
}

// A touchpad sends a swipe as many fractions of a step. One swipe turns one page, however far it
// goes; a pause or a change of direction starts the next; a brush that moves less than half a
// step turns nothing.
TEST_F(PagedMotionTest, OneContinuousGestureTurnsAtMostOnePage) {
  motion.setOffset(0);
  double t = now;
  for (int event = 0; event < 30; ++event, t += 0.01)
    motion.continuousWheel(0.1, t);  // three steps' worth in 0.3 s
  t = settle(motion, t);
  EXPECT_EQ(motion.offset(), page);

  t += ScrollMotion::wheelGesturePause + 0.1;
  for (int event = 0; event < 4; ++event, t += 0.01)
    motion.continuousWheel(0.1, t);
  t = settle(motion, t);
  EXPECT_EQ(motion.offset(), page) << "less than half a step";

  t += ScrollMotion::wheelGesturePause + 0.1;
  for (int event = 0; event < 10; ++event, t += 0.01)
    motion.continuousWheel(0.1, t);
  for (int event = 0; event < 10; ++event, t += 0.01)
    motion.continuousWheel(-0.1, t);  // back without a pause: a gesture of its own
  t = settle(motion, t);
  EXPECT_EQ(motion.offset(), page);
}

TEST(ScrollMotionTest, ContinuousWheelFollowsAtOnceAndATouchStopsCoasting) {
  ScrollMotion motion;
  motion.setBounds(2000, page);
  motion.setStepDistance(160);
  motion.continuousWheel(0.25, 0);
  EXPECT_EQ(motion.offset(), 40);
  motion.wheel(1, 0);
  EXPECT_EQ(motion.offset(), 200) << "a notch moves the step distance";

  motion.beginDrag(1);
  motion.dragTo(-100);
  motion.release(-2000, 1.1);
  ASSERT_EQ(motion.phase(), ScrollMotion::Phase::decelerating);
  const CGFloat coasting = motion.offsetAt(1.2);
  EXPECT_TRUE(motion.catchCoasting(1.2));
  EXPECT_EQ(motion.phase(), ScrollMotion::Phase::resting);
  EXPECT_EQ(motion.offset(), coasting);
  EXPECT_FALSE(motion.tick(2));
  EXPECT_FALSE(motion.catchCoasting(2)) << "nothing to stop";
}

}  // namespace
}  // namespace platform
