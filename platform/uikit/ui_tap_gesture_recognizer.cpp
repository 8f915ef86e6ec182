#include "platform/uikit/ui_tap_gesture_recognizer.h"

#include <cmath>

namespace {

// How far a finger may wander during a tap, and how far apart in time and place the taps of a
// multiple tap may be.
constexpr CGFloat tapSlop = 10;
constexpr CGFloat multipleTapDistance = 40;
constexpr double multipleTapInterval = 0.35;

CGFloat distance(const CGPoint& a, const CGPoint& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

void UITapGestureRecognizer::touchesBegan(const UITouchSet& touches, UIEvent& event) {
  const CGPoint location = (*touches.begin())->locationInView(nullptr);
  if (tapsSeen_ > 0 && (event.timestamp() - lastTapEnd_ > multipleTapInterval ||
                        distance(location, start_) > multipleTapDistance))
    tapsSeen_ = 0;  // too late or too far for the next tap of the same gesture: start again
  if (numberOfTouches() > 1) {
    setState(UIGestureRecognizerStateFailed);
    return;
  }
  start_ = location;
}

void UITapGestureRecognizer::touchesMoved(const UITouchSet& touches, UIEvent&) {
  if (distance((*touches.begin())->locationInView(nullptr), start_) > tapSlop)
    setState(UIGestureRecognizerStateFailed);
}

void UITapGestureRecognizer::touchesEnded(const UITouchSet& touches, UIEvent& event) {
  if (distance((*touches.begin())->locationInView(nullptr), start_) > tapSlop) {
    setState(UIGestureRecognizerStateFailed);
    return;
  }
  ++tapsSeen_;
  lastTapEnd_ = event.timestamp();
  if (tapsSeen_ >= tapsRequired_)
    setState(UIGestureRecognizerStateRecognized);
}

void UITapGestureRecognizer::reset() {
  tapsSeen_ = 0;
}
