#include "platform/uikit/ui_scroll_view.h"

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
    if (auto* scrollView = dynamic_cast<UIScrollView*>(view()))
      scrollView->touchDown(touchTime_);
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

void UIScrollView::setContentOffset(const CGPoint& offset) {
  motion_.setOffset(offset.y);
  pendingWheelSteps_ = 0;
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
      pendingWheelSteps_ = 0;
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

void UIScrollView::touchDown(double now) {
  // Only coasting stops: a page snap or a spring back past an end finishes what it started.
  touchStoppedCoasting_ = motion_.phase() == platform::ScrollMotion::Phase::decelerating;
  if (!touchStoppedCoasting_)
    return;
  motion_.setOffset(motion_.offsetAt(now));
  followMotion();
}

bool UIScrollView::scrollWheel(CGFloat steps) {
  syncMotionBounds();
  // Content that cannot move leaves the steps to a scrolling view further out; content a finger
  // holds ignores them.
  if (!(motion_.maxOffset() > 0))
    return UIView::scrollWheel(steps);
  if (!isDragging())
    pendingWheelSteps_ += steps;
  setNeedsDisplay();  // asks the host for the frame whose tick turns the steps into motion
  return true;
}

bool UIScrollView::tickAnimations(double now, bool& stillMoving) {
  bool changed = false;
  if (pendingWheelSteps_ != 0) {
    syncMotionBounds();
    motion_.wheel(pendingWheelSteps_, now);
    pendingWheelSteps_ = 0;
    changed = true;
  }
  if (motion_.tick(now))
    changed = true;
  if (changed)
    followMotion();
  stillMoving = stillMoving || isDecelerating();
  return UIView::tickAnimations(now, stillMoving) || changed;
}
