/*
 * Manages the stack of child controllers, one navigation bar and a left-edge pan recogniser. The
 * container view is built only in loadView, which puts the bar under the status bar and the top
 * child's view beneath the bar. A push or pop changes stack_ first and then calls transition.
 * transition inserts the incoming view, brackets the change with appearance callbacks, restyles
 * the bar, and either finishes at once or slides. Each finish ends in settle, which strips the
 * container back to the top view and the bar. An edge swipe drives the same slide by hand through
 * swipeFrom_ and swipeTo_, and it changes the stack only when released past the middle or flicked.
 * transitioning_ refuses escape and a new swipe while a slide runs.
 */
#include "platform/uikit/ui_navigation_controller.h"

#include <algorithm>

#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_window.h"

namespace {

// The edge-swipe completion runs at 0.6 of this, which is 0.21 seconds.
constexpr double slideDuration = 0.35;
// The screen underneath moves a third as far as the one on top, for depth.
constexpr CGFloat underlapFactor = 0.3;
// A swipe released faster than this (points per second) pops even short of the middle.
constexpr CGFloat popFlickSpeed = 500;

// A screen that wants light status-bar content gets a dark bar, so that the time, the battery
// and the back button stay readable over it.
UIBarStyle barStyleFor(const UIViewController& controller) {
  return controller.statusBarController()->preferredStatusBarStyle() == UIStatusBarStyleLightContent
             ? UIBarStyleBlack
             : UIBarStyleDefault;
}

// Moves the view horizontally only, keeping its y and its size.
void placeAt(UIView& view, CGFloat x) {
  const CGRect f = view.frame();
  view.setFrame(CGRectMake(x, f.origin.y, f.size.width, f.size.height));
}

}  // namespace

UINavigationController::UINavigationController(std::shared_ptr<UIViewController> root)
    : UIViewController(std::nullopt, nullptr) {
  // Both constructors share setRoot, so the recogniser setup and root adoption are the same either
  // way.
  setRoot(std::move(root));
}

UINavigationController::UINavigationController(NSCoder& coder,
                                               std::shared_ptr<UIViewController> root)
    : UIViewController(coder) {
  setRoot(std::move(root));
}

void UINavigationController::setRoot(std::shared_ptr<UIViewController> root) {
  // The pop recogniser only responds to swipes starting at the left edge.
  popRecognizer_->setEdges(UIRectEdgeLeft);
  // A null root leaves the stack empty: topViewController is then null and visibleChildren is
  // empty.
  if (root) {
    adoptChild(*root);
    stack_.push_back(std::move(root));
  }
}

// Releases every controller still on the stack. Popped ones were released when their pop finished.
UINavigationController::~UINavigationController() {
  for (const auto& controller : stack_)
    releaseChild(*controller);
}

void UINavigationController::loadView() {
  // A full-screen white container, which shows behind screens while they slide.
  auto container = std::make_shared<UIView>(UIScreen::mainScreen()->bounds());
  container->setBackgroundColor(UIColor::whiteColor());
  setView(container);
  const CGRect bounds = container->bounds();
  // The bar sits just under the status bar, at full width and 44 points tall.
  bar_->setFrame(
      CGRectMake(0, UIWindow::statusBarHeight(), bounds.size.width, UINavigationBar::height));
  container->addSubview(bar_);
  if (auto top = topViewController()) {
    // The top view goes below the bar, so the bar stays in front of every screen.
    showChildView(*top, bar_.get());
    bar_->setBarStyle(barStyleFor(*top));
  }
  bar_->setBackButtonVisible(stack_.size() > 1);

  // Weak captures keep the button's and recogniser's closures from owning the controller. A target
  // that fires after it is gone does nothing.
  const std::weak_ptr<UINavigationController> weak = sharedAs<UINavigationController>();
  bar_->backButton()->addTarget(
      [weak](UIControl*) {
        if (auto self = weak.lock())
          self->popViewControllerAnimated(true);
      },
      UIControlEventTouchUpInside);
  popRecognizer_->addTarget([weak](UIGestureRecognizer* recognizer) {
    if (auto self = weak.lock())
      self->handleEdgePan(recognizer);
  });
  // Makes gestureRecognizerShouldBegin the gate for the pop recogniser.
  popRecognizer_->setDelegate(weak);
  container->addGestureRecognizer(popRecognizer_);
}

std::vector<UIViewController*> UINavigationController::visibleChildren() const {
  if (stack_.empty())
    return {};
  // Only the top controller counts as visible, even in the middle of a slide.
  return {stack_.back().get()};
}

// Each child view fills the whole container, including the area under the bar, and resizes with
// it. It is inserted directly below `below`.
void UINavigationController::showChildView(UIViewController& controller, const UIView* below) {
  const std::shared_ptr<UIView> child = controller.view();
  child->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  child->setFrame(view()->bounds());
  view()->insertSubviewBelowSubview(child, below);
}

void UINavigationController::pushViewController(const std::shared_ptr<UIViewController>& controller,
                                                bool animated) {
  // A null controller, or one already on the stack, is ignored, so the stack never holds
  // duplicates.
  if (!controller || std::find(stack_.begin(), stack_.end(), controller) != stack_.end())
    return;
  const std::shared_ptr<UIViewController> from = topViewController();
  adoptChild(*controller);
  stack_.push_back(controller);
  bar_->setBackButtonVisible(stack_.size() > 1);
  // Without a loaded view or a previous top, only the stack changes; loadView shows the top later.
  if (isViewLoaded() && from)
    transition(from, controller, Direction::forward, animated);
}

std::shared_ptr<UIViewController> UINavigationController::popViewControllerAnimated(bool animated) {
  // The root is never popped. With one controller or none, nothing happens and null is returned.
  if (stack_.size() < 2)
    return nullptr;
  const std::shared_ptr<UIViewController> popped = stack_.back();
  stack_.pop_back();
  bar_->setBackButtonVisible(stack_.size() > 1);
  if (isViewLoaded())
    transition(popped, stack_.back(), Direction::back, animated);
  // Otherwise the popped controller keeps its navigation controller until it has disappeared.
  if (!isViewLoaded())
    releaseChild(*popped);
  return popped;
}

void UINavigationController::transition(const std::shared_ptr<UIViewController>& from,
                                        const std::shared_ptr<UIViewController>& to,
                                        Direction direction, bool animated) {
  // If the controller is not appearing, there is no animation and no appearance callbacks, only
  // the view swap.
  const bool visible = isAppearing();
  animated = animated && visible;
  const std::shared_ptr<UIView> fromView = from->view();
  // Pushing puts the new view under the bar, above the old one. Popping puts the target below the
  // popped view, so the popped view slides off over it.
  showChildView(*to, direction == Direction::forward ? bar_.get() : fromView.get());
  const std::shared_ptr<UIView> toView = to->view();
  if (visible) {
    from->beginAppearanceTransition(false, animated);
    to->beginAppearanceTransition(true, animated);
  }
  // The bar and the status bar take the incoming screen's look as the slide starts.
  bar_->setBarStyle(barStyleFor(*to));
  if (visible)
    updateWindowStatusBar();
  const bool popped = direction == Direction::back;
  // The strong `keep` holds the controller alive until the slide completes. The popped controller
  // is released only if it is no longer in the stack, so a controller pushed again meanwhile keeps
  // its parent.
  auto finish = [this, keep = sharedAs<UINavigationController>(), from, to, visible, popped] {
    transitioning_ = false;
    settle();
    if (popped && std::find(stack_.begin(), stack_.end(), from) == stack_.end())
      releaseChild(*from);
    if (visible) {
      from->endAppearanceTransition();
      to->endAppearanceTransition();
    }
    updateWindowStatusBar();
  };
  if (!animated) {
    finish();
    return;
  }
  transitioning_ = true;
  // Turning interaction off blocks taps, which settle turns back on.
  view()->setUserInteractionEnabled(false);  // no second push or pop while sliding
  const CGFloat width = CGRectGetWidth(view()->bounds());
  // Forward: the new view starts at x = width and the old one ends at -0.3 × width, which is
  // -112.5 on a 375-point screen. Back: the target starts at -112.5 and the popped view leaves to
  // 375.
  if (direction == Direction::forward) {
    placeAt(*toView, width);
    UIView::animateWithDuration(
        slideDuration,
        [&] {
          placeAt(*toView, 0);
          placeAt(*fromView, -width * underlapFactor);
        },
        [finish](bool) { finish(); });
  } else {
    placeAt(*toView, -width * underlapFactor);
    UIView::animateWithDuration(
        slideDuration,
        [&] {
          placeAt(*toView, 0);
          placeAt(*fromView, width);
        },
        [finish](bool) { finish(); });
  }
}

void UINavigationController::settle() {
  const std::shared_ptr<UIView> container = view();
  container->setUserInteractionEnabled(true);
  const std::shared_ptr<UIViewController> top = topViewController();
  const UIView* topView = top ? top->view().get() : nullptr;
  // The subviews are copied before the loop because the loop removes views from the container
  // while walking them.
  const auto subviews = container->subviews();
  for (const auto& subview : subviews) {
    if (subview.get() != topView && subview != bar_)
      subview->removeFromSuperview();
  }
  if (top) {
    // Resets the top frame, since a slide or a cancelled swipe may have left it shifted.
    top->view()->setFrame(container->bounds());
    bar_->setBarStyle(barStyleFor(*top));
  }
}

bool UINavigationController::accessibilityPerformEscape() {
  const std::shared_ptr<UIViewController> top = topViewController();
  // Refuses when there is no top, a slide is running, or the top is presenting something.
  if (!top || transitioning_ || top->presentedViewController())
    return false;
  if (top->accessibilityPerformEscape())
    return true;
  return popViewControllerAnimated(true) != nullptr;
}

bool UINavigationController::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
  // Other recognisers are always allowed. The pop recogniser needs something to pop and no slide
  // in progress.
  return &recognizer != popRecognizer_.get() || (stack_.size() > 1 && !transitioning_);
}

void UINavigationController::handleEdgePan(UIGestureRecognizer* recognizer) {
  auto& pan = static_cast<UIPanGestureRecognizer&>(*recognizer);
  const CGFloat width = CGRectGetWidth(view()->bounds());
  switch (pan.state()) {
    case UIGestureRecognizerStateBegan: {
      if (stack_.size() < 2)
        return;
      // The stack is left alone here. Only a completed swipe pops it.
      swipeFrom_ = stack_.back();
      swipeTo_ = stack_[stack_.size() - 2];
      transitioning_ = true;
      // The target view goes under the leaving one, a third of the way off to the left.
      showChildView(*swipeTo_, swipeFrom_->view().get());
      placeAt(*swipeTo_->view(), -width * underlapFactor);
      swipeFrom_->beginAppearanceTransition(false, true);
      swipeTo_->beginAppearanceTransition(true, true);
      return;
    }
    case UIGestureRecognizerStateChanged: {
      if (!swipeFrom_)
        return;
      // The translation is clamped to [0, width]. With width 375 and x = 150, the leaving view
      // sits at 150 and the target at -112.5 × 0.6 = -67.5.
      const CGFloat x = std::clamp(pan.translationInView(view().get()).x, 0.0, width);
      placeAt(*swipeFrom_->view(), x);
      placeAt(*swipeTo_->view(), -width * underlapFactor * (1 - x / width));
      return;
    }
    case UIGestureRecognizerStateEnded:
    case UIGestureRecognizerStateCancelled: {
      if (!swipeFrom_)
        return;
      // Moving the pointers out clears swipeFrom_, so later events for this gesture return early.
      const std::shared_ptr<UIViewController> from = std::move(swipeFrom_);
      const std::shared_ptr<UIViewController> to = std::move(swipeTo_);
      const CGFloat x = from->view()->frame().origin.x;
      // A cancelled swipe never pops. An ended one pops if it is past halfway or moving right
      // faster than 500 points per second.
      const bool pops = pan.state() == UIGestureRecognizerStateEnded &&
                        (x > width / 2 || pan.velocityInView(view().get()).x > popFlickSpeed);
      if (pops) {
        // Where the swipe went through, the pop is real: the stack changes now.
        stack_.pop_back();
        bar_->setBackButtonVisible(stack_.size() > 1);
      } else {
        // Undo: the screen that was leaving comes back, the other one goes again.
        to->beginAppearanceTransition(false, true);
        from->beginAppearanceTransition(true, true);
      }
      const std::shared_ptr<UIView> fromView = from->view();
      const std::shared_ptr<UIView> toView = to->view();
      UIView::animateWithDuration(
          slideDuration * 0.6,
          [&] {
            placeAt(*fromView, pops ? width : 0);
            placeAt(*toView, pops ? 0 : -width * underlapFactor);
          },
          [this, keep = sharedAs<UINavigationController>(), from, to, pops](bool) {
            transitioning_ = false;
            settle();
            if (pops)
              releaseChild(*from);
            from->endAppearanceTransition();
            to->endAppearanceTransition();
            updateWindowStatusBar();
          });
      return;
    }
    // Possible, failed and any other states need no action.
    default:
      return;
  }
}
