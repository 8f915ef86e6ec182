#include "platform/uikit/ui_scroll_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/window_fixture.h"

namespace {

constexpr CGFloat page = 400;

// A scroll view filling a 200 x 400 window over content ten pages high.
struct ScrollViewTest : ::testing::Test {
  WindowFixture fixture{CGSizeMake(200, page)};
  std::shared_ptr<UIScrollView> scroll =
      addView<UIScrollView>(*fixture.window, CGRectMake(0, 0, 200, page));

  ScrollViewTest() { scroll->setContentSize(CGSizeMake(200, 10 * page)); }

  // A vertical drag through the middle of the window; `distance` up is positive.
  void swipeUp(CGFloat distance, double duration) {
    fixture.host.drag(CGPointMake(100, 300), CGPointMake(100, 300 - distance), duration);
  }
  // Frames until nothing moves any more.
  void settle() {
    for (int frame = 0; frame < 600 && scroll->isDecelerating(); ++frame)
      fixture.host.advance(platform::HeadlessHost::frameInterval);
  }
  CGFloat offset() const { return scroll->contentOffset().y; }
};

TEST_F(ScrollViewTest, PagingTurnsOnePageForAHalfPageDragOrAFlickAndOtherwiseSpringsBack) {
  struct Case {
    const char* name;
    CGFloat distance;
    double duration;
    CGFloat expectedPage;
  };
  // The slop of 10 points is not counted: the content follows the finger only past it.
  constexpr Case cases[] = {
      {"slow drag short of half a page", 180, 1.0, 0},
      {"slow drag past half a page", 230, 1.0, 1},
      {"short quick flick", 60, 0.1, 1},
      {"long quick flick turns one page only", 380, 0.2, 1},
  };
  scroll->setPagingEnabled(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scroll->setContentOffset(CGPointMake(0, page));
    swipeUp(c.distance, c.duration);
    settle();
    EXPECT_EQ(offset(), page + c.expectedPage * page);
  }
  // Down as well as up.
  scroll->setContentOffset(CGPointMake(0, page));
  swipeUp(-230, 1.0);
  settle();
  EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, TheSnapIsAShortAnimationDrivenByTheWindowsTick) {
  scroll->setPagingEnabled(true);
  swipeUp(230, 1.0);
  ASSERT_TRUE(scroll->isDecelerating());
  const CGFloat released = offset();
  EXPECT_GT(released, 200);
  EXPECT_LT(released, page);
  fixture.host.advance(0.1);
  EXPECT_GT(offset(), released);
  EXPECT_LT(offset(), page);
  EXPECT_TRUE(fixture.window->isAnimating());
  fixture.host.advance(0.25);
  EXPECT_EQ(offset(), page);
  fixture.host.frame();
  EXPECT_FALSE(fixture.window->isAnimating());
}

TEST_F(ScrollViewTest, AFlickWithoutPagingCoastsAndComesToRestInsideTheContent) {
  swipeUp(150, 0.1);
  const CGFloat released = offset();
  ASSERT_TRUE(scroll->isDecelerating());
  fixture.host.advance(0.2);
  EXPECT_GT(offset(), released);
  settle();
  EXPECT_FALSE(scroll->isDecelerating());
  EXPECT_GT(offset(), released + 100);
  EXPECT_LE(offset(), 9 * page);
  // Pulled past the top, it springs back to it.
  scroll->setContentOffset(CGPointZero);
  swipeUp(-150, 1.0);
  EXPECT_LT(offset(), 0);
  settle();
  EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, ADragPastTheSlopCancelsTheTouchesOfTheViewBelow) {
  auto row = addView<RecordingView>(*scroll, CGRectMake(0, 0, 200, 400));
  fixture.host.tap(CGPointMake(100, 300));
  EXPECT_EQ(row->heard, "be");
  row->heard.clear();
  fixture.host.drag(CGPointMake(100, 300), CGPointMake(100, 296), 0.1);  // within the slop
  EXPECT_EQ(row->heard.front(), 'b');
  EXPECT_EQ(row->heard.back(), 'e');
  EXPECT_EQ(offset(), 0);
  row->heard.clear();
  swipeUp(100, 0.5);
  EXPECT_EQ(row->heard.front(), 'b');
  EXPECT_EQ(row->heard.back(), 'c');
  EXPECT_GT(offset(), 0);
}

TEST_F(ScrollViewTest, AVerticalDragOfFifteenPointsScrollsByWhatIsPastTheSlop) {
  fixture.host.touch(UITouchPhaseBegan, CGPointMake(100, 300));
  for (int moved = 1; moved <= 15; ++moved) {
    fixture.host.advance(platform::HeadlessHost::frameInterval);
    fixture.host.touch(UITouchPhaseMoved, CGPointMake(100, 300 - static_cast<CGFloat>(moved)));
  }
  EXPECT_TRUE(scroll->isDragging());
  EXPECT_EQ(offset(), 5);
  fixture.host.advance(0.2);  // a rest, so the release is no flick
  fixture.host.touch(UITouchPhaseEnded, CGPointMake(100, 285));
  fixture.host.advance(0.5);
  EXPECT_EQ(offset(), 5);
}

// A finger seldom moves straight up: a drag up to 45 degrees off the vertical still moves the
// content by its vertical part, so the paging reader turns its page and the list scrolls; further
// off it is a sideways drag that leaves the content alone.
TEST_F(ScrollViewTest, ADragAtAnAngleScrollsByItsVerticalPartUpToFortyFiveDegreesOff) {
  struct Case {
    const char* what;
    double degreesOffVertical;
    bool paging;
    bool scrolls;
  };
  constexpr Case cases[] = {
      {"straight up, paging", 0, true, true},      {"30 degrees off, paging", 30, true, true},
      {"60 degrees off, paging", 60, true, false}, {"straight up, list", 0, false, true},
      {"30 degrees off, list", 30, false, true},   {"60 degrees off, list", 60, false, false},
  };
  constexpr CGFloat length = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scroll->setPagingEnabled(c.paging);
    scroll->setContentOffset(CGPointMake(0, page));
    const double radians = c.degreesOffVertical * M_PI / 180;
    const CGFloat up = length * static_cast<CGFloat>(std::cos(radians));
    const CGFloat across = length * static_cast<CGFloat>(std::sin(radians));
    const CGPoint from = CGPointMake(20, 350);
    // Slowly, held at the end, so only the distance counts.
    fixture.host.touch(UITouchPhaseBegan, from);
    constexpr int moves = 60;
    for (int move = 1; move <= moves; ++move) {
      fixture.host.advance(platform::HeadlessHost::frameInterval);
      const CGFloat t = static_cast<CGFloat>(move) / moves;
      fixture.host.touch(UITouchPhaseMoved, CGPointMake(from.x + across * t, from.y - up * t));
    }
    if (!c.scrolls) {
      EXPECT_FALSE(scroll->isDragging());
      EXPECT_EQ(offset(), page);
    } else {
      // The content follows the vertical part of the way once the finger is past the slop (10
      // points, give or take a move of 5).
      EXPECT_TRUE(scroll->isDragging());
      EXPECT_GT(offset(), page + up - 15);
      EXPECT_LE(offset(), page + up);
    }
    fixture.host.advance(0.2);
    fixture.host.touch(UITouchPhaseEnded, CGPointMake(from.x + across, from.y - up));
    settle();
    if (c.paging) {
      EXPECT_EQ(offset(), c.scrolls ? 2 * page : page) << "past half a page turns it";
    } else if (c.scrolls) {
      EXPECT_GT(offset(), page + up - 15);
    } else {
      EXPECT_EQ(offset(), page);
    }
  }
}

TEST_F(ScrollViewTest, ASidewaysDragLeavesTheContentWhereItIs) {
  fixture.host.drag(CGPointMake(20, 300), CGPointMake(180, 280), 0.3);
  EXPECT_EQ(offset(), 0);
  EXPECT_FALSE(scroll->isDecelerating());
}

TEST_F(ScrollViewTest, WheelStepsTurnPagesWhenPagingAndMoveFortyPointsOtherwise) {
  scroll->setPagingEnabled(true);
  fixture.host.scrollWheel(CGPointMake(100, 200), 1);
  EXPECT_TRUE(scroll->isDecelerating());
  fixture.host.advance(0.4);
  EXPECT_EQ(offset(), page);
  // Two quick steps count from the page the first is heading for.
  fixture.host.scrollWheel(CGPointMake(100, 200), 1);
  fixture.host.scrollWheel(CGPointMake(100, 200), 1);
  fixture.host.advance(0.4);
  EXPECT_EQ(offset(), 3 * page);
  fixture.host.scrollWheel(CGPointMake(100, 200), -1);
  fixture.host.advance(0.4);
  EXPECT_EQ(offset(), 2 * page);

  scroll->setPagingEnabled(false);
  scroll->setContentOffset(CGPointMake(0, 100));
  fixture.host.scrollWheel(CGPointMake(100, 200), 2);
  EXPECT_EQ(offset(), 180);
  fixture.host.scrollWheel(CGPointMake(100, 200), -10);
  EXPECT_EQ(offset(), 0);
}

// Wheel events that come between two frames are all turned into motion at the next frame: none
// is lost to another, and an event of several steps counts them all.
TEST_F(ScrollViewTest, WheelStepsThatArriveBeforeOneFrameAllCount) {
  struct Case {
    const char* what;
    bool paging;
    std::vector<CGFloat> events;
    CGFloat expectedOffset;  // from an offset of four pages
  };
  const Case cases[] = {
      {"one step turns a page", true, {1}, 5 * page},
      {"two steps turn two pages", true, {1, 1}, 6 * page},
      {"three steps turn three pages", true, {1, 1, 1}, 7 * page},
      {"an event of two steps turns two pages", true, {2}, 6 * page},
      {"two steps back turn two pages back", true, {-1, -1}, 2 * page},
      {"an event of two steps back", true, {-2}, 2 * page},
      {"steps either way cancel", true, {1, -1, 1}, 5 * page},
      {"three steps move three steps without paging", false, {1, 1, 1}, 4 * page + 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scroll->setPagingEnabled(c.paging);
    scroll->setContentOffset(CGPointMake(0, 4 * page));
    for (const CGFloat steps : c.events)
      EXPECT_TRUE(fixture.window->sendScrollWheel(CGPointMake(100, 200), steps));
    fixture.host.advance(0.5);
    EXPECT_EQ(offset(), c.expectedOffset);
  }
}

TEST_F(ScrollViewTest, WheelStepsOverContentThatCannotMoveGoToTheScrollViewAround) {
  auto inner = addView<UIScrollView>(*scroll, CGRectMake(0, 0, 200, 100));
  inner->setContentSize(CGSizeMake(200, 100));
  addView(*inner, CGRectMake(0, 0, 200, 100));  // the view under the pointer
  fixture.host.scrollWheel(CGPointMake(100, 50), 1);
  EXPECT_EQ(inner->contentOffset().y, 0);
  EXPECT_EQ(offset(), 40);
  inner->setContentSize(CGSizeMake(200, 300));
  fixture.host.scrollWheel(CGPointMake(100, 50), 1);
  EXPECT_EQ(inner->contentOffset().y, 40);
  EXPECT_EQ(offset(), 40);
}

TEST_F(ScrollViewTest, SettingTheOffsetStopsAMotionAndMovesWhatIsDrawn) {
  auto marker = addView(*scroll, CGRectMake(0, page, 200, 50));
  marker->setBackgroundColor(UIColor::colorWithRed(1, 0, 0, 1));
  scroll->setPagingEnabled(true);
  swipeUp(230, 1.0);
  ASSERT_TRUE(scroll->isDecelerating());
  scroll->setContentOffset(CGPointMake(0, page));
  EXPECT_FALSE(scroll->isDecelerating());
  fixture.host.advance(0.5);
  EXPECT_EQ(offset(), page);
  EXPECT_EQ(fixture.host.pixel(100, 10), (platform::Pixel{255, 0, 0, 255}));
  EXPECT_NE(fixture.host.pixel(100, 60), (platform::Pixel{255, 0, 0, 255}));
}

TEST_F(ScrollViewTest, WheelStepsWhileAFingerHoldsTheContentAreIgnored) {
  scroll->setPagingEnabled(true);
  fixture.host.touch(UITouchPhaseBegan, CGPointMake(100, 300));
  fixture.host.advance(0.05);
  fixture.host.touch(UITouchPhaseMoved, CGPointMake(100, 250));
  fixture.host.advance(0.05);
  ASSERT_TRUE(scroll->isDragging());
  const CGFloat held = offset();
  fixture.host.scrollWheel(CGPointMake(100, 200), 3);
  EXPECT_EQ(offset(), held);
  fixture.host.advance(0.2);  // the finger rests, so its release is no flick
  fixture.host.touch(UITouchPhaseEnded, CGPointMake(100, 250));
  fixture.host.advance(0.5);
  EXPECT_EQ(offset(), 0) << "the drag springs back to its page; the steps left no trace";
}

}  // namespace
