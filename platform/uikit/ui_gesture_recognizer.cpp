/*
 * Runs the recogniser state machine that gesture subclasses share. Subclasses feed it touches and
 * call setState. A move from Possible into Began or Ended first asks mayBegin. It then fails the
 * competing Possible recognisers on the same touches and marks those touches as cancelled for
 * their views. Any new state other than Failed or Possible runs every registered action.
 * resetToPossible clears the state and the tracked touches for the next gesture.
 */
#include "platform/uikit/ui_gesture_recognizer.h"

#include <algorithm>

#include "platform/uikit/ui_view.h"

namespace {

// Ended counts as active too, so a recogniser that has recognised still blocks others on the same
// touch until it is reset.
bool isActive(UIGestureRecognizerState state) {
  return state == UIGestureRecognizerStateBegan || state == UIGestureRecognizerStateChanged ||
         state == UIGestureRecognizerStateEnded;
}

}  // namespace

void UIGestureRecognizer::setEnabled(bool enabled) {
  if (enabled_ == enabled)
    return;
  enabled_ = enabled;
  // Enabling only flips the flag. Disabling ends tracking: a started gesture is cancelled, which
  // runs the actions, and an unstarted one holding touches fails.
  if (enabled)
    return;
  if (state_ == UIGestureRecognizerStateBegan || state_ == UIGestureRecognizerStateChanged)
    setState(UIGestureRecognizerStateCancelled);
  else if (state_ == UIGestureRecognizerStatePossible && !touches_.empty())
    setState(UIGestureRecognizerStateFailed);
}

CGPoint UIGestureRecognizer::locationInView(const UIView* view) const {
  if (touches_.empty())
    return CGPointZero;
  CGPoint sum;
  for (const UITouch* touch : touches_) {
    const CGPoint p = touch->locationInView(view);
    sum.x += p.x;
    sum.y += p.y;
  }
  const auto count = static_cast<CGFloat>(touches_.size());
  // This is the mean of the touch points: touches at (10, 20) and (30, 40) give (20, 30).
  return {sum.x / count, sum.y / count};
}

void UIGestureRecognizer::touchesCancelled(const UITouchSet&, UIEvent&) {
  if (state_ == UIGestureRecognizerStateBegan || state_ == UIGestureRecognizerStateChanged)
    setState(UIGestureRecognizerStateCancelled);
  else if (state_ == UIGestureRecognizerStatePossible)
    setState(UIGestureRecognizerStateFailed);
}

bool UIGestureRecognizer::recognizesSimultaneouslyWith(UIGestureRecognizer& other) {
  auto mine = delegate();
  auto theirs = other.delegate();
  // Either side's delegate may allow both at once. Unless one of them says yes, the two compete.
  return (mine && mine->shouldRecognizeSimultaneouslyWithGestureRecognizer(*this, other)) ||
         (theirs && theirs->shouldRecognizeSimultaneouslyWithGestureRecognizer(other, *this));
}

bool UIGestureRecognizer::mayBegin() {
  if (auto d = delegate(); d && !d->gestureRecognizerShouldBegin(*this))
    return false;
  if (view_ != nullptr && !view_->gestureRecognizerShouldBegin(*this))
    return false;
  for (UITouch* touch : touches_) {
    // The touched view has a say too: a control keeps its own tap.
    if (touch->view() != nullptr && touch->view() != view_ &&
        !touch->view()->gestureRecognizerShouldBegin(*this))
      return false;
    // A gesture already under way on the same touch wins.
    for (const auto& other : touch->gestureRecognizers()) {
      if (other.get() != this && isActive(other->state_) && !recognizesSimultaneouslyWith(*other))
        return false;
    }
  }
  return true;
}

void UIGestureRecognizer::setState(UIGestureRecognizerState state) {
  const bool starting =
      state_ == UIGestureRecognizerStatePossible &&
      (state == UIGestureRecognizerStateBegan || state == UIGestureRecognizerStateEnded);
  if (starting) {
    // A refused start becomes Failed directly, without running the actions.
    if (!mayBegin()) {
      state_ = UIGestureRecognizerStateFailed;
      return;
    }
    for (UITouch* touch : touches_) {
      for (const auto& other : touch->gestureRecognizers()) {
        if (other.get() != this && other->state_ == UIGestureRecognizerStatePossible &&
            !recognizesSimultaneouslyWith(*other))
          other->state_ = UIGestureRecognizerStateFailed;
      }
      if (cancelsTouchesInView_)
        touch->cancelledForView_ = true;
    }
  }
  state_ = state;
  if (state == UIGestureRecognizerStateFailed || state == UIGestureRecognizerStatePossible)
    return;
  // An action may drop the last owner of this recogniser (by removing its view).
  const auto keep = shared_from_this();
  // Actions run on a copy, so an action that adds a target does not disturb the loop.
  const auto actions = actions_;
  for (const auto& action : actions)
    action(this);
}

void UIGestureRecognizer::resetToPossible() {
  state_ = UIGestureRecognizerStatePossible;
  touches_.clear();
  reset();
}
