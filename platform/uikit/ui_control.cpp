/*
 * Turns raw touches into control events. A touch down highlights the control and starts tracking.
 * Moves report dragging inside or outside a margin around the bounds, with enter or exit when the
 * touch crosses that margin. The end or a cancellation stops tracking and sends touch-up or
 * cancel. Each event goes to every registered target whose mask overlaps it. The state flags
 * change only on a real change, and each change calls stateDidChange.
 */
#include "platform/uikit/ui_control.h"

#include "platform/uikit/ui_tap_gesture_recognizer.h"
#include "platform/uikit/ui_touch.h"

namespace {

// How far outside its bounds a touch may go and still count as inside the control.
constexpr CGFloat trackingMargin = 70;

}  // namespace

void UIControl::addTarget(Action action, UIControlEvents events) {
  // Empty actions are dropped, so sendActionsForControlEvents can call each stored action without
  // a check.
  if (action)
    targets_.push_back({std::move(action), events});
}

void UIControl::sendActionsForControlEvents(UIControlEvents events) {
  // An action may release the last owner of this control (by leaving the screen).
  const auto keep = sharedAs<UIControl>();
  // The list is copied first, so an action that adds a target does not disturb this loop; a new
  // target is first reached by the next send.
  const auto targets = targets_;
  for (const Target& target : targets) {
    // A target fires when any of its event bits is in the sent set; TouchUpInside |
    // PrimaryActionTriggered reaches targets of either event.
    if (target.events & events)
      target.action(this);
  }
}

UIControlState UIControl::state() const {
  UIControlState state = UIControlStateNormal;
  if (highlighted_)
    state |= UIControlStateHighlighted;
  if (!enabled_)
    state |= UIControlStateDisabled;
  if (selected_)
    state |= UIControlStateSelected;
  return state;
}

void UIControl::setEnabled(bool enabled) {
  if (enabled_ == enabled)
    return;
  enabled_ = enabled;
  // Disabling also drops the highlight, so the highlight does not linger once the control stops
  // taking touches.
  if (!enabled)
    highlighted_ = false;
  stateDidChange();
}

void UIControl::setHighlighted(bool highlighted) {
  if (highlighted_ == highlighted)
    return;
  highlighted_ = highlighted;
  stateDidChange();
}

void UIControl::setSelected(bool selected) {
  if (selected_ == selected)
    return;
  selected_ = selected;
  stateDidChange();
}

bool UIControl::isInsideTrackingArea(const UITouch& touch) const {
  const CGPoint p = touch.locationInView(this);
  const CGRect b = bounds();
  // With the 70-point margin, a touch at x = -60 on a control 100 wide still counts as inside,
  // while one at x = 171 does not, since 100 + 70 = 170.
  return p.x >= CGRectGetMinX(b) - trackingMargin && p.x <= CGRectGetMaxX(b) + trackingMargin &&
         p.y >= CGRectGetMinY(b) - trackingMargin && p.y <= CGRectGetMaxY(b) + trackingMargin;
}

// A disabled control swallows its touches without acting, as on the phone.
void UIControl::touchesBegan(const UITouchSet& touches, UIEvent*) {
  if (!enabled_ || touches.empty())
    return;
  tracking_ = true;
  touchInside_ = true;
  setHighlighted(true);
  const UITouch& touch = **touches.begin();
  // Only the first touch is read; a tap count above one adds TouchDownRepeat to TouchDown.
  sendActionsForControlEvents(touch.tapCount() > 1
                                  ? UIControlEventTouchDown | UIControlEventTouchDownRepeat
                                  : UIControlEventTouchDown);
}

void UIControl::touchesMoved(const UITouchSet& touches, UIEvent*) {
  if (!tracking_ || touches.empty())
    return;
  const bool inside = isInsideTrackingArea(**touches.begin());
  UIControlEvents events = inside ? UIControlEventTouchDragInside : UIControlEventTouchDragOutside;
  // Enter or exit is added only on the move that crosses the margin, found by comparing with
  // touchInside_ from the previous move.
  if (inside != touchInside_)
    events |= inside ? UIControlEventTouchDragEnter : UIControlEventTouchDragExit;
  touchInside_ = inside;
  setHighlighted(inside);
  sendActionsForControlEvents(events);
}

void UIControl::touchesEnded(const UITouchSet& touches, UIEvent*) {
  if (!tracking_ || touches.empty())
    return;
  // Tracking stops before the actions run, so an action sees isTracking() as false.
  tracking_ = false;
  setHighlighted(false);
  sendActionsForControlEvents(isInsideTrackingArea(**touches.begin())
                                  ? UIControlEventTouchUpInside |
                                        UIControlEventPrimaryActionTriggered
                                  : UIControlEventTouchUpOutside);
}

void UIControl::touchesCancelled(const UITouchSet&, UIEvent*) {
  // Without a begun sequence (for example, one that began while the control was disabled), there
  // is nothing to cancel and no event is sent.
  if (!tracking_)
    return;
  tracking_ = false;
  setHighlighted(false);
  sendActionsForControlEvents(UIControlEventTouchCancel);
}

bool UIControl::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
  // The control's own recognisers always begin; among other views' recognisers, only a single-tap
  // recogniser is refused, so the control keeps that tap.
  if (recognizer.view() == this)
    return true;
  const auto* tap = dynamic_cast<const UITapGestureRecognizer*>(&recognizer);
  return tap == nullptr || tap->numberOfTapsRequired() != 1;
}
