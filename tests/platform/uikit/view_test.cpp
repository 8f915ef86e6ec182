/*
 * Tests the view layer's geometry, tree and touch handling. It checks that frame, bounds, center
 * and transform stay consistent, that points map both ways through nested views, and that moving
 * or releasing views keeps parent links right. It also checks how autoresizing follows a parent's
 * resize, that layout marks coalesce, and that hit testing picks the deepest view able to take
 * touches. A second group checks that the main screen's size and scale belong to a scoped
 * environment and come back when an inner one ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/foundation/platform_environment.h"
#include "platform/uikit/ui_graphics_image_context.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_view.h"
#include "tests/support/window_fixture.h"

namespace {

TEST(ViewGeometry, FrameBoundsAndCenterStayInStep) {
  UIView view(CGRectMake(10, 20, 100, 50));
  // The center is the frame's origin plus half its size: (10 + 50, 20 + 25) = (60, 45). Bounds
  // keep the size with a zero origin.
  EXPECT_EQ(view.center(), CGPointMake(60, 45));
  EXPECT_EQ(view.bounds(), CGRectMake(0, 0, 100, 50));
  view.setCenter(CGPointMake(0, 0));
  // Moving the center keeps the size, so the frame's origin becomes (0 - 50, 0 - 25).
  EXPECT_EQ(view.frame(), CGRectMake(-50, -25, 100, 50));
  view.setBounds(CGRectMake(5, 5, 20, 10));
  // A new bounds size grows around the fixed center (0, 0): 20 x 10 gives origin (-10, -5). The
  // bounds origin (5, 5) does not move the frame.
  EXPECT_EQ(view.frame(), CGRectMake(-10, -5, 20, 10));
}

TEST(ViewGeometry, TransformGrowsTheFrameAroundTheCenter) {
  UIView view(CGRectMake(0, 0, 100, 50));
  view.setTransform(CGAffineTransformMakeScale(2, 2));
  // Scaling by 2 about the center (50, 25) gives a 200 x 100 box centred there, so its origin is
  // (-50, -25). Bounds stay untransformed.
  EXPECT_EQ(view.frame(), CGRectMake(-50, -25, 200, 100));
  EXPECT_EQ(view.bounds().size, CGSizeMake(100, 50));
}

TEST(ViewGeometry, ConvertsPointsThroughOffsetsBoundsOriginsAndTransforms) {
  auto root = std::make_shared<UIView>(CGRectMake(0, 0, 400, 400));
  auto middle = addView(*root, CGRectMake(100, 100, 200, 200));
  middle->setBounds(CGRectMake(0, 50, 200, 200));  // scrolled down by 50
  auto leaf = addView(*middle, CGRectMake(10, 60, 20, 20));
  // The leaf's origin (10, 60) minus middle's bounds origin (0, 50) gives (10, 10). Adding
  // middle's frame origin (100, 100) gives (110, 110).
  EXPECT_EQ(leaf->convertPointToView(CGPointMake(0, 0), root.get()), CGPointMake(110, 110));
  EXPECT_EQ(root->convertPointToView(CGPointMake(110, 110), leaf.get()), CGPointMake(0, 0));

  // After a quarter turn the exact values carry floating rounding, so only the round trip is
  // checked, within 1e-9.
  middle->setTransform(CGAffineTransformMakeRotation(std::numbers::pi / 2));
  const CGPoint p = leaf->convertPointToView(CGPointMake(0, 0), root.get());
  const CGPoint back = leaf->convertPointFromView(p, root.get());
  EXPECT_NEAR(back.x, 0, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(ViewTree, AddingToAnotherParentMovesTheViewAndOrderCanChange) {
  auto a = std::make_shared<UIView>();
  auto b = std::make_shared<UIView>();
  auto child = std::make_shared<UIView>();
  auto other = std::make_shared<UIView>();
  a->addSubview(child);
  a->addSubview(other);
  // Adding child to b takes it out of a first, which leaves a with only other.
  b->addSubview(child);
  EXPECT_EQ(a->subviews().size(), 1u);
  EXPECT_EQ(child->superview(), b.get());
  // Inserting child takes it back from b, and index 0 puts it before other.
  a->insertSubviewAtIndex(child, 0);
  EXPECT_EQ(a->subviews().front(), child);
  a->bringSubviewToFront(child.get());
  EXPECT_EQ(a->subviews().back(), child);
  child->removeFromSuperview();
  EXPECT_EQ(child->superview(), nullptr);
  EXPECT_EQ(a->subviews().size(), 1u);
}

TEST(ViewTree, SubviewsOutliveTheirParentWithoutADanglingSuperview) {
  auto child = std::make_shared<UIView>();
  {
    auto parent = std::make_shared<UIView>();
    parent->addSubview(child);
  }
  // The parent is released at the end of the block, and the child's superview must then read null.
  EXPECT_EQ(child->superview(), nullptr);
}

TEST(Autoresizing, FlexibleViewsFollowTheirSuperview) {
  struct Case {
    UIViewAutoresizing mask;
    CGRect expected;
  };
  // A 100 x 100 parent with a child at (10, 10, 80, 80) grows to 200 x 300.
  constexpr Case cases[] = {
      {UIViewAutoresizingNone, {{10, 10}, {80, 80}}},
      {UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight, {{10, 10}, {180, 280}}},
      {UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleTopMargin,
       {{110, 210}, {80, 80}}},
      {UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin,
       {{60, 10}, {80, 80}}},
  };
  // In each case the parent's extra 100 width and 200 height go where the mask allows. Both sizes
  // flexible gives 180 x 280. Left and top margins flexible gives origin (110, 210). Left and
  // right margins share the 100, so x becomes 10 + 50.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    // Each case builds fresh views so that no earlier mask or resize carries over.
    auto parent = std::make_shared<UIView>(CGRectMake(0, 0, 100, 100));
    auto child = addView(*parent, CGRectMake(10, 10, 80, 80));
    child->setAutoresizingMask(c.mask);
    parent->setFrame(CGRectMake(0, 0, 200, 300));
    EXPECT_EQ(child->frame(), c.expected);
  }
}

TEST(Layout, LayoutSubviewsRunsOnceForManyMarks) {
  struct Counting : UIView {
    using UIView::UIView;
    int layouts = 0;
    void layoutSubviews() override { ++layouts; }
  };
  auto view = std::make_shared<Counting>();
  // A new view lays out on its first layoutIfNeeded, which makes count 1. The two marks then
  // produce one more layout, and the last call finds nothing marked, for a total of 2.
  view->layoutIfNeeded();
  view->setNeedsLayout();
  view->setNeedsLayout();
  view->layoutIfNeeded();
  view->layoutIfNeeded();
  EXPECT_EQ(view->layouts, 2);
}

// The window and back are 200 x 200, and front covers (50, 50) to (150, 150). The overhang sits at
// (140, 140) to (190, 190) in window coordinates, past front's edge.
struct HitTest : ::testing::Test {
  WindowFixture fixture{CGSizeMake(200, 200)};
  std::shared_ptr<UIView> back = addView(*fixture.window, CGRectMake(0, 0, 200, 200));
  std::shared_ptr<UIView> front = addView(*back, CGRectMake(50, 50, 100, 100));
  std::shared_ptr<UIView> overhang = addView(*front, CGRectMake(90, 90, 50, 50));
};

TEST_F(HitTest, PicksTheDeepestViewAndSkipsWhatCannotTakeTouches) {
  struct Case {
    const char* name;
    void (*change)(UIView&);
    bool frontHit;
  };
  const Case cases[] = {
      {"as is", [](UIView&) {}, true},
      {"hidden", [](UIView& v) { v.setHidden(true); }, false},
      {"alpha 0", [](UIView& v) { v.setAlpha(0); }, false},
      {"alpha 0.01", [](UIView& v) { v.setAlpha(0.01); }, false},
      {"alpha 0.02", [](UIView& v) { v.setAlpha(0.02); }, true},
      {"not interactive", [](UIView& v) { v.setUserInteractionEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The probe is added to back after front, so it lies on top of front over the same area. When
    // the probe cannot take touches the hit falls through to front. Alpha 0.01 is refused while
    // 0.02 is taken.
    auto probe = addView(*back, CGRectMake(50, 50, 100, 100));
    c.change(*probe);
    EXPECT_EQ(fixture.window->hitTest(CGPointMake(100, 100), nullptr),
              c.frontHit ? probe.get() : front.get());
    // Removing the probe keeps each case independent of the ones before it.
    probe->removeFromSuperview();
  }
}

TEST_F(HitTest, APartOutsideItsParentsBoundsTakesNoTouch) {
  // `overhang` covers (140, 140) to (190, 190) but `front` ends at 150.
  EXPECT_EQ(fixture.window->hitTest(CGPointMake(145, 145), nullptr), overhang.get());
  // (160, 160) is inside the overhang's frame but outside front's bounds, so front's subviews are
  // not searched and back takes the touch.
  EXPECT_EQ(fixture.window->hitTest(CGPointMake(160, 160), nullptr), back.get());
  // The edge belongs to the view below it: 149.999 is in, 150 is out.
  EXPECT_EQ(fixture.window->hitTest(CGPointMake(149.999, 100), nullptr), front.get());
  EXPECT_EQ(fixture.window->hitTest(CGPointMake(150, 100), nullptr), back.get());
}

}  // namespace

namespace {

TEST(Screen, ConfiguringTheMainScreenSetsTheScaleOfImageContexts) {
  // The scoped environment starts fresh, so the scale reads 1 until the screen is configured.
  platform::ScopedEnvironment environment;
  EXPECT_EQ(platform::mainScreenScale(), 1);
  // Configuring the screen sets both the screen's bounds and the scale that image contexts read
  // through mainScreenScale.
  platform::configureMainScreen(CGSizeMake(375, 667), 2);
  EXPECT_EQ(UIScreen::mainScreen()->bounds(), CGRectMake(0, 0, 375, 667));
  EXPECT_EQ(UIScreen::mainScreen()->scale(), 2);
  EXPECT_EQ(platform::mainScreenScale(), 2);
}

TEST(Screen, AFreshEnvironmentHasTheLaunchScreenWhateverTheOneBeforeWasGiven) {
  platform::ScopedEnvironment outer;
  platform::configureMainScreen(CGSizeMake(100, 100), 3);
  {
    // An inner environment starts from the 375 x 812 launch screen at scale 1, whatever the outer
    // one set. Leaving it brings back the outer's scale 3.
    platform::ScopedEnvironment inner;
    EXPECT_EQ(UIScreen::mainScreen()->bounds(), CGRectMake(0, 0, 375, 812));
    EXPECT_EQ(platform::mainScreenScale(), 1);
  }
  EXPECT_EQ(UIScreen::mainScreen()->scale(), 3);
  EXPECT_EQ(platform::mainScreenScale(), 3);
}

}  // namespace
