/*
 * Builds a view controller's lifecycle. The root view is made lazily and linked back to its
 * controller. Appearance moves through appearing, appeared, disappearing and disappeared, and each
 * step is forwarded to the visible children. Presenting hangs the new controller off the outermost
 * container, adds its view to the window and animates it in, and dismissal runs the same steps in
 * reverse. The presenter owns what it presents through presented_, while the presented side keeps
 * only a weak presenting_ link back. Each begin of a transition is paired with an end inside a
 * finish closure, which runs at once or when the animation completes.
 */
#include "platform/uikit/ui_view_controller.h"

#include <cstdio>

#include "platform/foundation/ns_log.h"
#include "platform/uikit/ns_coder.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_storyboard.h"
#include "platform/uikit/ui_window.h"

namespace {

// Seconds used by both the presentation and the dismissal animation.
constexpr double presentationDuration = 0.35;

// Styles whose presented view leaves the presenter showing underneath.
bool keepsPresenterVisible(UIModalPresentationStyle style) {
  return style == UIModalPresentationOverFullScreen ||
         style == UIModalPresentationOverCurrentContext;
}

}  // namespace

UIViewController::UIViewController(NSCoder& coder)
    : storyboard_(coder.storyboard()), scene_(coder.scene()) {}

UIViewController::UIViewController(std::optional<std::string> nibName, NSBundle* bundle)
    : nibName_(std::move(nibName)), nibBundle_(bundle) {}

// The back-pointer is cleared only if it still names this controller, so a view since handed to
// another controller keeps its link.
UIViewController::~UIViewController() {
  if (view_ && view_->viewController_ == this)
    view_->viewController_ = nullptr;
}

// Calling this loads the view. Code that only needs to check for a view should use isViewLoaded.
std::shared_ptr<UIView> UIViewController::view() {
  loadViewIfNeeded();
  return view_;
}

void UIViewController::setView(std::shared_ptr<UIView> view) {
  // The old view lets go of this controller before being replaced, so it never points at a
  // controller it no longer belongs to.
  if (view_ && view_->viewController_ == this)
    view_->viewController_ = nullptr;
  view_ = std::move(view);
  if (view_)
    view_->viewController_ = this;
}

void UIViewController::loadViewIfNeeded() {
  if (view_)
    return;
  loadView();
  // An overridden loadView that sets no view still gets a plain screen-sized view, without the
  // white background the default loadView gives. This way viewDidLoad always sees a view.
  if (!view_)
    setView(std::make_shared<UIView>(UIScreen::mainScreen()->bounds()));
  // Runs once per load. After this view_ is set, so later calls return early at the check above.
  viewDidLoad();
}

void UIViewController::loadView() {
  // A storyboard scene with a builder makes the view. Otherwise the view is a white view the size
  // of the main screen.
  if (scene_ && scene_->buildView) {
    setView(scene_->buildView(*this));
    return;
  }
  auto view = std::make_shared<UIView>(UIScreen::mainScreen()->bounds());
  view->setBackgroundColor(UIColor::whiteColor());
  setView(std::move(view));
}

// A view inside a hierarchy hands events to its superview. A controller whose view is detached or
// unloaded hands them to its parent controller, which may be null.
UIResponder* UIViewController::nextResponder() const {
  if (view_ && view_->superview() != nullptr)
    return view_->superview();
  return parent_;
}

std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
  // Starts at the parent, not at this controller, so a navigation controller asked about itself
  // returns the one it sits in, if any.
  for (UIViewController* p = parent_; p != nullptr; p = p->parent_) {
    if (auto* navigation = dynamic_cast<UINavigationController*>(p))
      return std::static_pointer_cast<UINavigationController>(navigation->shared_from_this());
  }
  return nullptr;
}

// --- Appearance ---------------------------------------------------------------------------------

void UIViewController::beginAppearanceTransition(bool appearing, bool animated) {
  // Repeated begins in one direction are dropped: appearing while appearing or appeared, and
  // disappearing while disappearing or disappeared. So each will-callback fires only once per
  // direction.
  if (appearing && isAppearing())
    return;
  if (!appearing && !isAppearing())
    return;
  appearance_ = appearing ? Appearance::appearing : Appearance::disappearing;
  // Kept for the matching end call, which takes no animated flag.
  appearanceAnimated_ = animated;
  if (appearing) {
    // The view is loaded before viewWillAppear, so that hook can use it.
    loadViewIfNeeded();
    viewWillAppear(animated);
  } else {
    viewWillDisappear(animated);
  }
  // Children get the transition after this controller's own callback.
  for (UIViewController* child : visibleChildren())
    child->beginAppearanceTransition(appearing, animated);
}

void UIViewController::endAppearanceTransition() {
  // With no transition in flight, nothing happens and nothing is forwarded, so an unmatched end
  // does no harm.
  if (appearance_ == Appearance::appearing) {
    appearance_ = Appearance::appeared;
    viewDidAppear(appearanceAnimated_);
  } else if (appearance_ == Appearance::disappearing) {
    appearance_ = Appearance::disappeared;
    viewDidDisappear(appearanceAnimated_);
  } else {
    return;
  }
  for (UIViewController* child : visibleChildren())
    child->endAppearanceTransition();
}

// --- Status bar ---------------------------------------------------------------------------------

const UIViewController* UIViewController::statusBarController() const {
  // A presentation on its way out gives the status bar back as it starts to leave.
  if (presented_ && !presented_->beingDismissed_) {
    // Recurses to the top of the presentation chain. Example: A presents B full screen, and B
    // presents C over full screen. For B, top is C and C keeps B visible, so B falls through and
    // answers itself. For A, top is B and B covers, so A returns B.
    const UIViewController* top = presented_->statusBarController();
    // A presentation that leaves this screen showing (an alert) does not take the status bar
    // over, as on the phone.
    if (top != presented_.get() || !keepsPresenterVisible(presented_->modalPresentationStyle()))
      return top;
  }
  // When no presentation takes over, a designated child decides, and its own presentations come
  // first.
  if (const UIViewController* child = childViewControllerForStatusBarStyle())
    return child->statusBarController();
  return this;
}

void UIViewController::updateWindowStatusBar() {
  // Does nothing while the view is unloaded or outside a window.
  if (view_ != nullptr) {
    if (UIWindow* window = view_->window())
      window->updateStatusBarAppearance();
  }
}

void UIViewController::setNeedsStatusBarAppearanceUpdate() {
  updateWindowStatusBar();
}

// --- Presentation -------------------------------------------------------------------------------

UIViewController* UIViewController::presentationContext() {
  // The root of the parent chain presents. A child inside a container therefore presents over the
  // whole container, and presented_ is stored on that root.
  UIViewController* context = this;
  while (context->parent_ != nullptr)
    context = context->parent_;
  return context;
}

std::shared_ptr<UIViewController> UIViewController::presentingViewController() const {
  // presenting_ is set on the presented controller, which may be a container. Walking up the
  // parents lets a child of a presented container report its container's presenter.
  for (const UIViewController* c = this; c != nullptr; c = c->parent_) {
    if (auto presenting = c->presenting_.lock())
      return presenting;
  }
  return nullptr;
}

std::shared_ptr<UIViewController> UIViewController::presentedViewController() const {
  for (const UIViewController* c = this; c != nullptr; c = c->parent_) {
    if (c->presented_)
      return c->presented_;
  }
  return nullptr;
}

void UIViewController::presentViewController(const std::shared_ptr<UIViewController>& controller,
                                             bool animated, std::function<void()> completion) {
  if (!controller)
    return;
  UIViewController* context = presentationContext();
  UIWindow* window = context->view_ ? context->view_->window() : nullptr;
  // Refuses when the context's view is not in a window, when the context already presents, or when
  // the controller is already presented. The completion is then dropped without running.
  if (window == nullptr || context->presented_ || controller->presenting_.lock()) {
    NSLog("Cannot present a view controller from one %s.",
          window == nullptr ? "whose view is not in a window" : "that already presents");
    return;
  }
  const auto presenter = context->sharedAs<UIViewController>();
  context->presented_ = controller;
  controller->presenting_ = presenter;
  // Stays true until finish runs, so a dismissal asked for during the slide-in returns without
  // doing anything.
  controller->presentationMoving_ = true;

  const std::shared_ptr<UIView> view = controller->view();
  const CGRect bounds = window->bounds();
  view->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  view->setFrame(bounds);
  // The view is added on top of the window's subviews, above the root view, so the window's key
  // routing treats it as front-most.
  window->addSubview(view);

  // Covering styles, including Automatic and FullScreen, make the presenter disappear. The two
  // over styles leave it appeared underneath.
  const bool covers = !keepsPresenterVisible(controller->modalPresentationStyle());
  if (covers)
    presenter->beginAppearanceTransition(false, animated);
  controller->beginAppearanceTransition(true, animated);

  // Ends both transitions once the view is in place. A covered presenter is hidden first, and the
  // status bar is read again only after the presented controller has appeared.
  auto finish = [presenter, controller, covers, completion = std::move(completion)] {
    controller->presentationMoving_ = false;
    if (covers && presenter->view_)
      presenter->view_->setHidden(true);  // covered: no need to draw it
    if (covers)
      presenter->endAppearanceTransition();
    controller->endAppearanceTransition();
    controller->updateWindowStatusBar();
    if (completion)
      completion();
  };
  view->setAlpha(1);  // a faded-out dismissal may have left it transparent
  if (!animated) {
    // Without animation, finish and the completion run before this call returns.
    finish();
    return;
  }
  const bool fades = controller->modalTransitionStyle() == UIModalTransitionStyleCrossDissolve;
  // Start positions: alpha 0 for a fade, or one window height down for a slide. In a 375×812
  // window the view starts at y 812 and moves to 0.
  if (fades)
    view->setAlpha(0);
  else
    view->setFrame(CGRectMake(0, CGRectGetHeight(bounds), bounds.size.width, bounds.size.height));
  // The completion ignores the finished flag, so finish always runs.
  UIView::animateWithDuration(
      presentationDuration,
      [&] {
        if (fades)
          view->setAlpha(1);
        else
          view->setFrame(bounds);
      },
      [finish = std::move(finish)](bool) { finish(); });
}

void UIViewController::dismissViewControllerAnimated(bool animated,
                                                     std::function<void()> completion) {
  // If the context presents something, the context is the presenter. Otherwise the context is
  // itself presented, and its presenter dismisses it.
  UIViewController* context = presentationContext();
  std::shared_ptr<UIViewController> presenter;
  if (context->presented_)
    presenter = context->sharedAs<UIViewController>();
  else
    presenter = context->presenting_.lock();
  if (!presenter || !presenter->presented_)
    return;  // nothing presented here: as on the phone, nothing happens
  const std::shared_ptr<UIViewController> presented = presenter->presented_;
  // Returns while a presentation or dismissal is still moving. The completion is dropped.
  if (presented->presentationMoving_)
    return;
  // What the presented controller presents goes with it.
  if (presented->presented_)
    presented->dismissViewControllerAnimated(false, nullptr);
  presented->presentationMoving_ = true;
  // Set before the status-bar update below, so statusBarController already skips this presentation
  // and the presenter's style shows as the dismissal starts.
  presented->beingDismissed_ = true;

  const bool covers = !keepsPresenterVisible(presented->modalPresentationStyle());
  // A covered presenter is shown again so it is visible behind the departing view.
  if (covers && presenter->view_)
    presenter->view_->setHidden(false);
  presenter->updateWindowStatusBar();
  presented->beginAppearanceTransition(false, animated);
  if (covers)
    presenter->beginAppearanceTransition(true, animated);

  auto finish = [presenter, presented, covers, completion = std::move(completion)] {
    presented->presentationMoving_ = false;
    presented->beingDismissed_ = false;
    if (presented->view_)
      presented->view_->removeFromSuperview();
    // The presenter lets go here, which breaks a cycle through the presented controller's
    // delegate back to the presenter.
    presenter->presented_.reset();
    // Clearing the weak link lets the controller be presented again, since presentViewController
    // refuses one that still has a live presenter.
    presented->presenting_.reset();
    presented->endAppearanceTransition();
    if (covers)
      presenter->endAppearanceTransition();
    presenter->updateWindowStatusBar();
    if (completion)
      completion();
  };
  const std::shared_ptr<UIView> view = presented->view_;
  // With no view to move, the dismissal finishes at once.
  if (!animated || !view) {
    finish();
    return;
  }
  // A slide moves the view down by its own height from its current frame. A fade leaves alpha at
  // 0, which the next presentation resets.
  const CGRect frame = view->frame();
  const bool fades = presented->modalTransitionStyle() == UIModalTransitionStyleCrossDissolve;
  UIView::animateWithDuration(
      presentationDuration,
      [&] {
        if (fades)
          view->setAlpha(0);
        else
          view->setFrame(CGRectMake(frame.origin.x, frame.origin.y + frame.size.height,
                                    frame.size.width, frame.size.height));
      },
      [finish = std::move(finish)](bool) { finish(); });
}
