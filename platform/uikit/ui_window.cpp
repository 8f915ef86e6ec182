/*
 * Runs the window that hosts the root controller. It swaps root controllers with matching
 * appearance transitions, and it becomes visible, sending the first appear, in makeKeyAndVisible.
 * It reads the status-bar style from the controller on top and draws the bar itself. For the host
 * loop, tick advances animations and records when the next one is due, and draw lays out and
 * renders the tree. Touches, wheel steps and keys are delivered only while the window is visible.
 * Most changes end in markNeedsDisplay, which the host checks through needsDisplay.
 */
#include "platform/uikit/ui_window.h"

#include "platform/drawing/canvas.h"
#include "platform/drawing/text_layout.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_screen.h"

UIWindow::UIWindow() : UIWindow(UIScreen::mainScreen()->bounds()) {}

UIWindow::UIWindow(const CGRect& frame) : UIView(frame) {
  setHidden(true);  // until made visible, as on the phone
}

UIWindow::~UIWindow() {
  abandonAnimations();
}

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
  // The same controller, including null for null, does nothing, so an unchanged root gets no
  // disappear and appear.
  if (controller == root_)
    return;
  if (root_) {
    // Transitions are sent only while visible. A hidden window just swaps, and makeKeyAndVisible
    // sends the appear later.
    if (!isHidden())
      root_->beginAppearanceTransition(false, false);
    // Only a loaded view is removed, since view() would otherwise load one just to remove it.
    if (root_->isViewLoaded())
      root_->view()->removeFromSuperview();
    if (!isHidden())
      root_->endAppearanceTransition();
  }
  root_ = std::move(controller);
  if (!root_)
    return;
  const std::shared_ptr<UIView> view = root_->view();
  view->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  view->setFrame(bounds());
  // Index 0 keeps the root beneath views that presentations add later.
  insertSubviewAtIndex(view, 0);
  if (!isHidden()) {
    root_->beginAppearanceTransition(true, false);
    root_->endAppearanceTransition();
  }
  updateStatusBarAppearance();
}

void UIWindow::makeKeyAndVisible() {
  // The window is marked key on every call, but the appear is sent only by the call that actually
  // shows it.
  key_ = true;
  if (!isHidden())
    return;
  setHidden(false);
  if (root_) {
    root_->beginAppearanceTransition(true, false);
    root_->endAppearanceTransition();
  }
  updateStatusBarAppearance();
  markNeedsDisplay();
}

void UIWindow::setOverrideUserInterfaceStyle(UIUserInterfaceStyle style) {
  interfaceStyle_ = style;
  markNeedsDisplay();
}

void UIWindow::updateStatusBarAppearance() {
  const UIStatusBarStyle style =
      root_ ? root_->statusBarController()->preferredStatusBarStyle() : UIStatusBarStyleDefault;
  if (style != statusBarStyle_) {
    statusBarStyle_ = style;
    markNeedsDisplay();
  }
}

// An 812-high screen gives 44; a 667-high one gives 20.
CGFloat UIWindow::statusBarHeight() {
  // Screens with a sensor housing have a taller strip.
  return CGRectGetHeight(UIScreen::mainScreen()->bounds()) >= 812 ? 44 : 20;
}

void UIWindow::setStatusBarTime(std::string text) {
  if (text == statusBarTime_)
    return;
  statusBarTime_ = std::move(text);
  markNeedsDisplay();
}

// tickAnimations lowers next to the earliest time due. It stays infinite when nothing is
// scheduled, which makes isAnimating false.
void UIWindow::tick(double now) {
  double next = kNever;
  if (tickAnimations(now, next))
    markNeedsDisplay();
  nextAnimationTime_ = next;
}

void UIWindow::draw(platform::Canvas& canvas) {
  // Cleared first, so that a layout or drawing that asks for more is done in the next frame.
  needsDisplay_ = false;
  // Layout runs even while hidden; only drawing is skipped.
  layoutIfNeeded();
  if (isHidden())
    return;
  renderInCanvas(canvas);
  // Drawn after the view tree so the bar sits on top of every view.
  drawStatusBar(canvas);
}

void UIWindow::drawStatusBar(platform::Canvas& canvas) const {
  // Light when asked for, or when the style is Default under a dark override. DarkContent is
  // always black.
  const bool light =
      statusBarStyle_ == UIStatusBarStyleLightContent ||
      (statusBarStyle_ == UIStatusBarStyleDefault && interfaceStyle_ == UIUserInterfaceStyleDark);
  const UIColor color = light ? UIColor::whiteColor() : UIColor::blackColor();
  const CGFloat height = statusBarHeight();
  const CGFloat width = CGRectGetWidth(bounds());

  platform::TextStyle style;
  // Kept for the life of the process: the style holds only the font's description.
  static const std::shared_ptr<UIFont> statusFont = UIFont::boldSystemFontOfSize(15);
  style.font = statusFont->fontFace();
  style.alignment = NSTextAlignmentCenter;
  const CGFloat timeWidth = 80;
  const platform::TextLayout time(statusBarTime_, style, timeWidth);
  const CGSize timeSize = time.size();
  // The time is centred in an 80-point box at x 16 and centred vertically. With a strip 44 high
  // and text 18 high, y is 13.
  time.draw(canvas, CGPointMake(16, (height - timeSize.height) / 2), color);

  // A battery: an outlined body, a nub and a nearly full charge.
  const CGRect body = CGRectMake(width - 16 - 25, (height - 12) / 2, 22, 12);
  // In a 375-wide window the body spans x 334 to 356 and, in a 44 strip, y 16 to 28. The nub sits
  // one point to its right.
  canvas.strokeInside(body, 1, color.colorWithAlphaComponent(0.5), 3);
  canvas.fill(CGRectMake(CGRectGetMaxX(body) + 1, CGRectGetMidY(body) - 2, 1.5, 4),
              color.colorWithAlphaComponent(0.5), 0.75);
  canvas.fill(CGRectMake(body.origin.x + 2, body.origin.y + 2, 16, 8), color, 1.5);
}

void UIWindow::sendTouch(long touchId, UITouchPhase phase, const CGPoint& location,
                         double timestamp) {
  // A hidden window drops touches.
  if (isHidden())
    return;
  dispatcher_.dispatch(touchId, phase, location, timestamp);
}

bool UIWindow::sendScrollWheel(const CGPoint& location, CGFloat steps, bool continuous) {
  // A hidden window takes no wheel steps.
  UIView* view = isHidden() ? nullptr : hitTest(location, nullptr);
  return view != nullptr && view->scrollWheel(steps, continuous);
}

bool UIWindow::sendKey(const UIKey& key) {
  if (isHidden())
    return false;
  // Only what is in front answers: an alert or a presented screen keeps keys from the screens
  // behind it.
  std::shared_ptr<UIView> front;
  // Walks from the last subview, the front-most, and skips views that are hidden or nearly
  // transparent (alpha ≤ 0.01). A view faded out by a dismissal therefore takes no keys.
  for (auto it = subviews().rbegin(); it != subviews().rend() && !front; ++it) {
    if (!(*it)->isHidden() && (*it)->alpha() > 0.01)
      front = *it;
  }
  // A front view that refuses interaction ends the search; the key does not pass to the view
  // behind it.
  if (!front || !front->isUserInteractionEnabled())
    return false;
  const bool escape = key.keyCode == UIKeyboardHIDUsageKeyboardEscape ||
                      (key.keyCode == UIKeyboardHIDUsageKeyboardLeftArrow &&
                       (key.modifierFlags & UIKeyModifierAlternate) != 0);
  if (escape) {
    // Escape reaches the root only when its loaded view is the front view, so nothing is presented
    // over it. Otherwise escape returns false.
    const bool rootInFront = root_ && root_->isViewLoaded() && root_->view() == front;
    return rootInFront && root_->accessibilityPerformEscape();
  }
  return front->keyPressed(key);
}
