#include "platform/uikit/ui_scroll_view.h"

#include <algorithm>
#include <cmath>

// The scroll view's own pan: it begins only on a movement that is more vertical than
// horizontal, since the content moves only up and down, and it keeps the time of the touch it
// last saw, so that the motion starts when the finger moved, not at the next frame.
class UIScrollView::Pan : public UIPanGestureRecognizer {
 public:
  double touchTime() const { return touchTime_; }

 protected:
  void touchesBegan(const UITouchSet& touches, UIEvent& event) override {
    note(touches);
    if (auto* scroll = dynamic_cast<UIScrollView*>(view()))
      scroll->catchOnTouch(touchTime_);
    UIPanGestureRecognizer::touchesBegan(touches, event);
  }
  void touchesMoved(const UITouchSet& touches, UIEvent& event) override {
    note(touches);
    UIPanGestureRecognizer::touchesMoved(touches, event);
  }
  void touchesEnded(const UITouchSet& touches, UIEvent& event) override {
    note(touches);
    UIPanGestureRecognizer::touchesEnded(touches, event);
  }
  void touchesCancelled(const UITouchSet& touches, UIEvent& event) override {
    note(touches);
    UIPanGestureRecognizer::touchesCancelled(touches, event);
  }
  bool mayBeginWithMovement(const CGPoint& delta) const override {
    return std::abs(delta.y) >= std::abs(delta.x);
  }

 private:
  void note(const UITouchSet& touches) {
    if (!touches.empty())
      touchTime_ = (*touches.begin())->timestamp();
  }

  double touchTime_ = 0;
};

UIScrollView::UIScrollView() : UIScrollView(CGRectZero) {}

UIScrollView::UIScrollView(const CGRect& frame) : UIView(frame), pan_(std::make_shared<Pan>()) {
  setClipsToBounds(true);
  // The recogniser's view is cleared when the view goes, so a touch that outlives the view
  // reaches nothing.
  pan_->addTarget([](UIGestureRecognizer* recognizer) {
    if (auto* view = dynamic_cast<UIScrollView*>(recognizer->view()))
      view->handlePan(static_cast<const Pan&>(*recognizer));
  });
  addGestureRecognizer(pan_);
}

bool UIScrollView::isDecelerating() const {
  const auto phase = motion_.phase();
  return phase == platform::ScrollMotion::Phase::decelerating ||
         phase == platform::ScrollMotion::Phase::snapping;
}

void UIScrollView::catchOnTouch(double time) {
  syncMotionBounds();
  touchStoppedMotion_ = motion_.catchCoasting(time);
  if (touchStoppedMotion_)
    followMotion();
}

CGFloat UIScrollView::stepDistance() const {
  return motion_.stepDistance();
}

void UIScrollView::setContentOffset(const CGPoint& offset) {
  motion_.setOffset(offset.y);
  pendingMoves_.clear();
  CGRect b = bounds();
  b.origin = offset;
  setBounds(b);
  setNeedsLayout();
}

void UIScrollView::setContentSize(const CGSize& size) {
  if (size == contentSize_)
    return;
  contentSize_ = size;
  setNeedsLayout();
}

void UIScrollView::syncMotionBounds() {
  motion_.setBounds(contentSize_.height, CGRectGetHeight(bounds()));
}

void UIScrollView::followMotion() {
  CGRect b = bounds();
  if (b.origin.y == motion_.offset())
    return;
  b.origin.y = motion_.offset();
  setBounds(b);
  setNeedsLayout();
}

void UIScrollView::handlePan(const Pan& pan) {
  const double now = pan.touchTime();
  switch (pan.state()) {
    case UIGestureRecognizerStateBegan:
      syncMotionBounds();
      pendingMoves_.clear();
      motion_.beginDrag(now);
      // The content follows the finger from here: the slop it took to begin is not a jump.
      pan_->setTranslation(CGPointZero, this);
      followMotion();
      break;
    case UIGestureRecognizerStateChanged:
      motion_.dragTo(pan.translationInView(this).y);
      followMotion();
      break;
    case UIGestureRecognizerStateEnded:
      motion_.release(pan.velocityInView(this).y, now);
      followMotion();
      break;
    case UIGestureRecognizerStateCancelled:
      motion_.release(0, now);
      followMotion();
      break;
    default:
      break;
  }
}

void UIScrollView::moveAtNextTick(std::function<void(double now)> move) {
  // Content a finger holds ignores the wheel and the keys.
  if (isDragging())
    return;
  pendingMoves_.push_back(std::move(move));
  setNeedsDisplay();  // asks the host for the frame whose tick makes the move
}

bool UIScrollView::scrollWheel(CGFloat steps, bool continuous) {
  syncMotionBounds();
  // Content that cannot move leaves the steps to a scrolling view further out.
  if (!(motion_.maxOffset() > 0))
    return UIView::scrollWheel(steps, continuous);
  moveAtNextTick([this, steps, continuous](double now) {
    if (continuous)
      motion_.continuousWheel(steps, now);
    else
      motion_.wheel(steps, now);
  });
  return true;
}

bool UIScrollView::keyPressed(const UIKey& key) {
  if (UIView::keyPressed(key))
    return true;
  syncMotionBounds();
  if (!(motion_.maxOffset() > 0))
    return false;
  const bool shift = (key.modifierFlags & UIKeyModifierShift) != 0;
  int steps = 0;  // an arrow's step
  int pages = 0;  // a page key's screenful
  switch (key.keyCode) {
    case UIKeyboardHIDUsageKeyboardDownArrow:
      steps = 1;
      break;
    case UIKeyboardHIDUsageKeyboardUpArrow:
      steps = -1;
      break;
    case UIKeyboardHIDUsageKeyboardPageDown:
      pages = 1;
      break;
    case UIKeyboardHIDUsageKeyboardPageUp:
      pages = -1;
      break;
    case UIKeyboardHIDUsageKeyboardSpacebar:
      pages = shift ? -1 : 1;
      break;
    default:
      return false;
  }
  moveAtNextTick([this, steps, pages](double now) {
    if (motion_.pagingEnabled()) {
      motion_.wheel(steps + pages, now);
      return;
    }
    // A screenful keeps one step of the old screen in view, for the eye to follow.
    const CGFloat screenful =
        std::max(CGRectGetHeight(bounds()) - motion_.stepDistance(), motion_.stepDistance());
    motion_.scrollBy(steps * motion_.stepDistance() + pages * screenful, now);
  });
  return true;
}

bool UIScrollView::tickAnimations(double now, double& nextChange) {
  bool changed = false;
  if (!pendingMoves_.empty()) {
    syncMotionBounds();
    const auto moves = std::move(pendingMoves_);
    pendingMoves_.clear();
    for (const auto& move : moves)
      move(now);
    changed = true;
  }
  if (motion_.tick(now))
    changed = true;
  if (changed)
    followMotion();
  if (isDecelerating())
    nextChange = std::min(nextChange, now);
  return UIView::tickAnimations(now, nextChange) || changed;
}
