/*
 * Declares the control state and event bit sets and UIControl itself, which keeps a list of
 * targets, each an action paired with the events it answers. A typed target is wrapped in a
 * closure that holds a weak pointer, so a target that has gone is skipped. The enabled,
 * highlighted and selected flags combine into state(), and tracking_ and touchInside_ carry one
 * touch sequence from its begin to its end or cancellation.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/uikit/ui_view.h"

using UIControlState = std::uint32_t;
// Each state flag is its own bit so that state() can OR them together; Normal is zero, the value
// with no flag set.
inline constexpr UIControlState UIControlStateNormal = 0;
inline constexpr UIControlState UIControlStateHighlighted = 1 << 0;
inline constexpr UIControlState UIControlStateDisabled = 1 << 1;
inline constexpr UIControlState UIControlStateSelected = 1 << 2;

using UIControlEvents = std::uint32_t;
// Each event is its own bit so that one send, and one target's mask, can combine several events.
inline constexpr UIControlEvents UIControlEventTouchDown = 1 << 0;
inline constexpr UIControlEvents UIControlEventTouchDownRepeat = 1 << 1;
inline constexpr UIControlEvents UIControlEventTouchDragInside = 1 << 2;
inline constexpr UIControlEvents UIControlEventTouchDragOutside = 1 << 3;
inline constexpr UIControlEvents UIControlEventTouchDragEnter = 1 << 4;
inline constexpr UIControlEvents UIControlEventTouchDragExit = 1 << 5;
inline constexpr UIControlEvents UIControlEventTouchUpInside = 1 << 6;
inline constexpr UIControlEvents UIControlEventTouchUpOutside = 1 << 7;
inline constexpr UIControlEvents UIControlEventTouchCancel = 1 << 8;
inline constexpr UIControlEvents UIControlEventValueChanged = 1 << 12;
inline constexpr UIControlEvents UIControlEventPrimaryActionTriggered = 1 << 13;

class UIGestureRecognizer;

// A view that tracks its own touches and sends actions to targets on control events.
class UIControl : public UIView {
 public:
  using Action = std::function<void(UIControl* sender)>;

  using UIView::UIView;

  // The target is not kept alive by the control, as on the phone.
  template <class Target, class Sender>
  void addTarget(const std::shared_ptr<Target>& target, void (Target::*action)(Sender*),
                 UIControlEvents events) {
    // The closure converts the UIControl sender to Sender with static_cast, so only Sender types
    // that this conversion allows are accepted.
    static_assert(std::is_base_of_v<UIControl, Sender> || std::is_same_v<Sender, UIResponder>);
    std::weak_ptr<Target> weak = target;
    addTarget(
        [weak, action](UIControl* sender) {
          // The weak pointer is locked on each call, so an action whose target was destroyed does
          // nothing.
          if (auto strong = weak.lock())
            ((*strong).*action)(static_cast<Sender*>(sender));
        },
        events);
  }
  void addTarget(Action action, UIControlEvents events);
  void sendActionsForControlEvents(UIControlEvents events);

  UIControlState state() const;
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted);
  bool isSelected() const { return selected_; }
  void setSelected(bool selected);
  bool isTracking() const { return tracking_; }

  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void touchesCancelled(const UITouchSet& touches, UIEvent* event) override;
  // A control's own tap wins over a single-tap recogniser of an ancestor.
  bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;

 protected:
  // Called when the state changes, so that subclasses can change their look.
  virtual void stateDidChange() { setNeedsDisplay(); }

 private:
  bool isInsideTrackingArea(const UITouch& touch) const;

  struct Target {
    Action action;
    UIControlEvents events;
  };
  // Targets are kept in the order they were added, and each send calls them in that order.
  std::vector<Target> targets_;
  bool enabled_ = true;
  bool highlighted_ = false;
  bool selected_ = false;
  bool tracking_ = false;
  // Whether the last seen position was inside the tracking area; touchesMoved compares against it
  // to detect enter and exit.
  bool touchInside_ = false;
};
