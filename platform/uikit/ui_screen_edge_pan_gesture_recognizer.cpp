/*
 * Narrows the pan to one that fails at once unless left is among its edges and the touch starts no
 * more than edgeWidth from x = 0.
 */
#include "platform/uikit/ui_screen_edge_pan_gesture_recognizer.h"

#include <cmath>

namespace {

// How near the window's edge a touch must begin.
constexpr CGFloat edgeWidth = 20;

}  // namespace

void UIScreenEdgePanGestureRecognizer::touchesBegan(const UITouchSet& touches, UIEvent& event) {
  UIPanGestureRecognizer::touchesBegan(touches, event);
  if (!(edges_ & UIRectEdgeLeft) || startLocation().x > edgeWidth)
    setState(UIGestureRecognizerStateFailed);
}

bool UIScreenEdgePanGestureRecognizer::mayBeginWithMovement(const CGPoint& delta) const {
  // For example, a delta of (5, 5) may begin, but (5, 6) or (-5, 0) may not.
  return delta.x > 0 && delta.x >= std::abs(delta.y);
}
