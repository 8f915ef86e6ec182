/*
 * Routes each touch a host reports through its life. A began phase goes to begin, which hit-tests
 * the window once, counts taps, and attaches the enabled recognisers of the hit view and its
 * ancestors. Later phases update the stored UITouch and go to deliver, which feeds the recognisers
 * first and then the view. Ended and cancelled phases end in finish, which drops the touch,
 * records tap data and resets recognisers left with no touches. touches_ is keyed by the host's
 * touch id.
 */
#include "platform/uikit/touch_dispatcher.h"

#include <cmath>

#include "platform/uikit/ui_gesture_recognizer.h"
#include "platform/uikit/ui_window.h"

CGPoint UITouch::locationInView(const UIView* view) const {
  // A null view gives back the stored window location unchanged.
  return view != nullptr ? view->convertPointFromView(location_, nullptr) : location_;
}

CGPoint UITouch::previousLocationInView(const UIView* view) const {
  return view != nullptr ? view->convertPointFromView(previousLocation_, nullptr)
                         : previousLocation_;
}

namespace platform {
namespace {

// A new touch is the next tap when it begins within 0.35 seconds and 40 points of where the last
// touch lifted.
constexpr double multipleTapInterval = 0.35;
constexpr CGFloat multipleTapDistance = 40;

bool isTerminal(UIGestureRecognizerState state) {
  return state == UIGestureRecognizerStateEnded || state == UIGestureRecognizerStateCancelled ||
         state == UIGestureRecognizerStateFailed;
}

}  // namespace

void TouchDispatcher::dispatch(long touchId, UITouchPhase phase, const CGPoint& location,
                               double timestamp) {
  if (phase == UITouchPhaseBegan) {
    begin(touchId, location, timestamp);
    return;
  }
  auto it = touches_.find(touchId);
  if (it == touches_.end())
    return;  // a touch that began where nothing takes touches
  const std::shared_ptr<UITouch> touch = it->second;
  // The old location is moved to previousLocation_ before the new one is stored, so the previous
  // location is always the last point delivered.
  touch->previousLocation_ = touch->location_;
  touch->location_ = location;
  touch->timestamp_ = timestamp;
  touch->phase_ = phase;
  deliver(touch, phase);
  if (phase == UITouchPhaseEnded || phase == UITouchPhaseCancelled)
    finish(touch);
}

void TouchDispatcher::begin(long touchId, const CGPoint& location, double timestamp) {
  // A second began for a live id is ignored, so the touch keeps its first hit view.
  if (touches_.count(touchId) != 0)
    return;
  UIView* hit = window_.hitTest(location, nullptr);
  if (hit == nullptr)
    return;
  auto touch = std::make_shared<UITouch>();
  touch->view_ = std::static_pointer_cast<UIView>(hit->shared_from_this());
  touch->window_ = &window_;
  touch->location_ = touch->previousLocation_ = location;
  touch->timestamp_ = timestamp;
  touch->phase_ = UITouchPhaseBegan;
  // Example: a lift at t=10.0 with count 1, then a touch at 10.2 and 15 points away, gives
  // tapCount 2; at 10.5 the count restarts at 1. lastTapTime_ starts far in the past, so the first
  // touch always counts 1.
  const bool nextTap = timestamp - lastTapTime_ <= multipleTapInterval &&
                       std::hypot(location.x - lastTapLocation_.x,
                                  location.y - lastTapLocation_.y) <= multipleTapDistance;
  touch->tapCount_ = nextTap ? lastTapCount_ + 1 : 1;

  // The hit view's recognisers first, then its ancestors', nearest first.
  for (UIView* v = hit; v != nullptr; v = v->superview()) {
    for (const auto& recognizer : v->gestureRecognizers()) {
      // Recognisers that are finished, disabled or refused by their delegate here never get this
      // touch, even if they reset later.
      if (!recognizer->isEnabled() || isTerminal(recognizer->state()))
        continue;
      if (auto delegate = recognizer->delegate();
          delegate && !delegate->shouldReceiveTouch(*recognizer, *touch))
        continue;
      touch->recognizers_.push_back(recognizer);
      // The link runs both ways, and finish removes the recogniser's side.
      recognizer->touches_.push_back(touch.get());
    }
  }
  touches_[touchId] = touch;
  deliver(touch, UITouchPhaseBegan);
}

void TouchDispatcher::deliver(const std::shared_ptr<UITouch>& touch, UITouchPhase phase) {
  // Each delivery carries a set holding only this touch, with an event stamped at its time.
  const UITouchSet touches{touch.get()};
  UIEvent event(touch->timestamp_, touches);
  for (const auto& recognizer : touch->recognizers_) {
    // The state is checked again at each step, so a recogniser that ends or fails partway stops
    // getting this touch while the others go on.
    if (isTerminal(recognizer->state()) || !recognizer->isEnabled())
      continue;
    switch (phase) {
      case UITouchPhaseBegan:
        recognizer->touchesBegan(touches, event);
        break;
      case UITouchPhaseMoved:
      case UITouchPhaseStationary:
        recognizer->touchesMoved(touches, event);
        break;
      case UITouchPhaseEnded:
        recognizer->touchesEnded(touches, event);
        break;
      case UITouchPhaseCancelled:
        recognizer->touchesCancelled(touches, event);
        break;
    }
  }

  UIView& view = *touch->view_;
  // Once cancelledForView_ is set, the view gets one touchesCancelled if it had seen began, and
  // nothing after. phase_ reads Cancelled during that call and is restored, so finish still sees
  // the real phase.
  if (touch->cancelledForView_) {
    if (touch->viewHasBegun_) {
      touch->viewHasBegun_ = false;
      touch->phase_ = UITouchPhaseCancelled;
      view.touchesCancelled(touches, &event);
      touch->phase_ = phase;
    }
    return;
  }
  switch (phase) {
    case UITouchPhaseBegan:
      // Records that the view saw began, which decides whether a later cancel must reach it.
      touch->viewHasBegun_ = true;
      view.touchesBegan(touches, &event);
      break;
    case UITouchPhaseMoved:
    case UITouchPhaseStationary:
      view.touchesMoved(touches, &event);
      break;
    case UITouchPhaseEnded:
      view.touchesEnded(touches, &event);
      break;
    case UITouchPhaseCancelled:
      view.touchesCancelled(touches, &event);
      break;
  }
}

void TouchDispatcher::finish(const std::shared_ptr<UITouch>& touch) {
  // Searched by value, since finish is given the touch and not its id.
  for (auto it = touches_.begin(); it != touches_.end(); ++it) {
    if (it->second == touch) {
      touches_.erase(it);
      break;
    }
  }
  // Only an ended touch counts as a tap; a cancelled one leaves the last tap unchanged.
  if (touch->phase_ == UITouchPhaseEnded) {
    lastTapLocation_ = touch->location_;
    lastTapTime_ = touch->timestamp_;
    lastTapCount_ = touch->tapCount_;
  }
  for (const auto& recognizer : touch->recognizers_) {
    auto& tracked = recognizer->touches_;
    std::erase(tracked, touch.get());
    if (!tracked.empty())
      continue;
    // A continuous gesture whose touches are all gone without it ending is cancelled.
    if (recognizer->state() == UIGestureRecognizerStateBegan ||
        recognizer->state() == UIGestureRecognizerStateChanged)
      recognizer->setState(UIGestureRecognizerStateCancelled);
    // A recogniser still possible (the first tap of a double tap) keeps its progress.
    if (recognizer->state() != UIGestureRecognizerStatePossible)
      recognizer->resetToPossible();
  }
}

}  // namespace platform
