#pragma once

#include <memory>
#include <vector>

#include "platform/coregraphics/cg_geometry.h"
#include "platform/uikit/ui_responder.h"

class UIView;
class UIWindow;
class UIGestureRecognizer;
namespace platform {
class TouchDispatcher;
}

enum UITouchPhase : long {
  UITouchPhaseBegan = 0,
  UITouchPhaseMoved = 1,
  UITouchPhaseStationary = 2,
  UITouchPhaseEnded = 3,
  UITouchPhaseCancelled = 4,
};

// One finger (or the mouse) from the moment it goes down until it lifts. The view it hit when it
// began keeps receiving it, wherever it moves.
class UITouch {
 public:
  UITouchPhase phase() const { return phase_; }
  double timestamp() const { return timestamp_; }
  unsigned tapCount() const { return tapCount_; }
  UIView* view() const { return view_.get(); }
  UIWindow* window() const { return window_; }
  // In the coordinates of `view`; null means the window's.
  CGPoint locationInView(const UIView* view) const;
  CGPoint previousLocationInView(const UIView* view) const;
  const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const {
    return recognizers_;
  }

 private:
  friend class platform::TouchDispatcher;
  friend class UIGestureRecognizer;

  UITouchPhase phase_ = UITouchPhaseBegan;
  double timestamp_ = 0;
  unsigned tapCount_ = 1;
  std::shared_ptr<UIView> view_;
  UIWindow* window_ = nullptr;
  CGPoint location_;  // in window coordinates
  CGPoint previousLocation_;
  std::vector<std::shared_ptr<UIGestureRecognizer>> recognizers_;
  // Set when a recogniser that cancels touches in its view has recognised: the view hears no more
  // of this touch after its touchesCancelled.
  bool cancelledForView_ = false;
  bool viewHasBegun_ = false;
};

class UIEvent {
 public:
  UIEvent(double timestamp, UITouchSet touches)
      : timestamp_(timestamp), touches_(std::move(touches)) {}
  double timestamp() const { return timestamp_; }
  const UITouchSet& allTouches() const { return touches_; }

 private:
  double timestamp_;
  UITouchSet touches_;
};
