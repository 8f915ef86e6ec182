/*
 * Follows the first tracked touch in window coordinates. start_ anchors the slop test, origin_
 * anchors translation, and samples_ holds recent timestamped positions for velocity. The
 * recogniser stays possible until the touch moves 10 points from start_. It then begins or fails
 * according to mayBeginWithMovement, and each later move reports changed. Lifting ends a begun pan
 * and fails anything else. Translation and velocity are computed in window space and mapped into a
 * view by vectorInView.
 */
#include "platform/uikit/ui_pan_gesture_recognizer.h"

#include <cmath>

#include "platform/uikit/ui_view.h"

namespace {

constexpr CGFloat panSlop = 10;
// Velocity is measured over the moves of this last stretch of time.
constexpr double velocityWindow = 0.1;

// A window-space vector in `view`'s coordinates: only the view's scale and rotation matter.
CGPoint vectorInView(const CGPoint& vector, const UIView* view) {
  // A null view means window coordinates, so the vector is returned unchanged.
  if (view == nullptr)
    return vector;
  // Converting both ends and subtracting cancels the view's position, leaving only its scale and
  // rotation.
  const CGPoint origin = view->convertPointFromView(CGPointZero, nullptr);
  const CGPoint tip = view->convertPointFromView(vector, nullptr);
  return {tip.x - origin.x, tip.y - origin.y};
}

}  // namespace

CGPoint UIPanGestureRecognizer::translationInView(const UIView* view) const {
  if (trackedTouches().empty())
    return CGPointZero;
  // Measured from the first tracked touch, in window coordinates.
  const CGPoint now = trackedTouches().front()->locationInView(nullptr);
  return vectorInView({now.x - origin_.x, now.y - origin_.y}, view);
}

void UIPanGestureRecognizer::setTranslation(const CGPoint& translation, const UIView* view) {
  if (trackedTouches().empty())
    return;
  // Translation in window space that corresponds to `translation` in the view.
  const CGPoint unit = vectorInView({1, 0}, view);
  // This is how many view units one window point spans. If it is 0.5, then s is 2, and a view
  // translation of 10 places origin_ 20 window points behind the touch.
  const CGFloat scale = std::hypot(unit.x, unit.y);
  const CGPoint now = trackedTouches().front()->locationInView(nullptr);
  // A zero length falls back to 1 rather than dividing by zero.
  const CGFloat s = scale > 0 ? 1 / scale : 1;
  origin_ = {now.x - translation.x * s, now.y - translation.y * s};
}

CGPoint UIPanGestureRecognizer::velocityInView(const UIView* view) const {
  // Fewer than two samples, or no elapsed time between them, gives zero velocity.
  if (samples_.size() < 2)
    return CGPointZero;
  const Sample& first = samples_.front();
  const Sample& last = samples_.back();
  const double dt = last.time - first.time;
  if (dt <= 0)
    return CGPointZero;
  // The average over the kept samples: for example, 30 points in 0.05 seconds is 600 points per
  // second.
  return vectorInView(
      {(last.location.x - first.location.x) / dt, (last.location.y - first.location.y) / dt}, view);
}

void UIPanGestureRecognizer::record(const UITouch& touch) {
  samples_.push_back({touch.timestamp(), touch.locationInView(nullptr)});
  // Drops the oldest samples while the span exceeds 0.1 seconds, but always keeps at least two.
  while (samples_.size() > 2 && samples_.back().time - samples_.front().time > velocityWindow)
    samples_.pop_front();
}

void UIPanGestureRecognizer::touchesBegan(const UITouchSet& touches, UIEvent&) {
  const UITouch& touch = **touches.begin();
  // Translation and the slop test both start from the touch-down point.
  start_ = origin_ = touch.locationInView(nullptr);
  samples_.clear();
  record(touch);
}

void UIPanGestureRecognizer::touchesMoved(const UITouchSet& touches, UIEvent&) {
  const UITouch& touch = **touches.begin();
  record(touch);
  const CGPoint now = touch.locationInView(nullptr);
  if (state() == UIGestureRecognizerStatePossible) {
    const CGPoint delta{now.x - start_.x, now.y - start_.y};
    // Smaller moves stay possible. Moving (6, 8) is exactly 10 points, which is enough to decide.
    if (std::hypot(delta.x, delta.y) < panSlop)
      return;
    setState(mayBeginWithMovement(delta) ? UIGestureRecognizerStateBegan
                                         : UIGestureRecognizerStateFailed);
  } else if (state() == UIGestureRecognizerStateBegan ||
             state() == UIGestureRecognizerStateChanged) {
    setState(UIGestureRecognizerStateChanged);
  }
}

void UIPanGestureRecognizer::touchesEnded(const UITouchSet& touches, UIEvent&) {
  const UITouch& touch = **touches.begin();
  // A finger that rested before lifting has no speed left.
  if (!samples_.empty() && touch.timestamp() - samples_.back().time > velocityWindow)
    samples_.clear();
  // Lifting before the pan began counts as a failure.
  if (state() == UIGestureRecognizerStateBegan || state() == UIGestureRecognizerStateChanged)
    setState(UIGestureRecognizerStateEnded);
  else
    setState(UIGestureRecognizerStateFailed);
}

void UIPanGestureRecognizer::reset() {
  // Only the samples are cleared here; start_ and origin_ are set again on the next touch-down.
  samples_.clear();
}
