/*
 * Checks NSLayoutConstraint on a panel's bottom edge. ConstrainedView applies its single
 * constraint in layoutSubviews, so every layout pass of the root places the panel. The constant
 * puts the panel's bottom at the root's height minus the constant: -300 gives 1112 and 40 gives
 * 772. Layout run inside an animation block animates the move. A removed panel or an empty item is
 * left untouched.
 */
#include "platform/uikit/ns_layout_constraint.h"

#include <gtest/gtest.h>

#include "tests/support/window_fixture.h"

namespace {

// A view whose layout keeps one constraint, as a screen's root view holds its panel's.
struct ConstrainedView : UIView {
  using UIView::UIView;
  std::shared_ptr<NSLayoutConstraint> constraint;
  // Assumes constraint is set before the first layout pass.
  void layoutSubviews() override { constraint->apply(); }
};

struct LayoutConstraintTest : ::testing::Test {
  WindowFixture fixture{CGSizeMake(375, 812)};
  std::shared_ptr<ConstrainedView> root =
      addView<ConstrainedView>(*fixture.window, CGRectMake(0, 0, 375, 812));
  std::shared_ptr<UIView> panel = addView(*root, CGRectMake(0, 0, 375, 250));

  LayoutConstraintTest() {
    root->constraint = std::make_shared<NSLayoutConstraint>(panel, -300);
    // Lays out once so the panel starts at y = 862, fully below the screen.
    root->layoutIfNeeded();
  }
};

TEST_F(LayoutConstraintTest, TheConstantPutsTheBottomEdgeAboveOrBelowTheSuperviews) {
  EXPECT_EQ(panel->frame(), CGRectMake(0, 812 + 300 - 250, 375, 250));
  root->constraint->setConstant(0);
  fixture.host.frame();
  EXPECT_EQ(panel->frame(), CGRectMake(0, 812 - 250, 375, 250));
  root->constraint->setConstant(40);
  fixture.host.frame();
  EXPECT_EQ(CGRectGetMaxY(panel->frame()), 812 - 40);
  EXPECT_EQ(root->constraint->firstItem(), panel);
}

TEST_F(LayoutConstraintTest, LayingOutInsideAnAnimationMovesThePanelOverTheDuration) {
  fixture.host.frame();
  UIView::animateWithDuration(
      0.3, 0, UIViewAnimationOptionCurveEaseIn,
      [&] {
        root->constraint->setConstant(0);
        // Laying out inside the block makes the panel's frame change part of the animation.
        root->layoutIfNeeded();
      },
      nullptr);
  EXPECT_EQ(panel->frame().origin.y, 812 - 250);
  fixture.host.advance(0.15);
  // At 0.15 s of 0.3 the panel is somewhere between its old y of 862 and its new y of 562.
  EXPECT_GT(panel->presentationFrame().origin.y, 812 - 250);
  EXPECT_LT(panel->presentationFrame().origin.y, 812 + 300 - 250);
  fixture.host.advance(0.2);
  EXPECT_EQ(panel->presentationFrame().origin.y, 812 - 250);
}

TEST_F(LayoutConstraintTest, AGoneOrDetachedItemIsLeftAlone) {
  panel->removeFromSuperview();
  root->constraint->setConstant(0);
  root->constraint->apply();
  EXPECT_EQ(panel->frame().origin.y, 812 + 300 - 250);
  // A constraint over an empty pointer: applying it does nothing, and it reports no item.
  const NSLayoutConstraint orphan(std::weak_ptr<UIView>{}, 0);
  orphan.apply();
  EXPECT_EQ(orphan.firstItem(), nullptr);
}

}  // namespace
