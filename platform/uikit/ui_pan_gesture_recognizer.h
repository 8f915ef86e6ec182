#pragma once

#include <deque>

#include "platform/uikit/ui_gesture_recognizer.h"

// Begins once a touch has moved past a small distance, changes with every move, and ends when
// the touch lifts.
class UIPanGestureRecognizer : public UIGestureRecognizer {
 public:
  using UIGestureRecognizer::UIGestureRecognizer;

  // How far the touch has moved since the gesture began (or since setTranslation), in the
  // coordinate system of `view` (null: the window's), which only its scale and rotation affect.
  CGPoint translationInView(const UIView* view) const;
  void setTranslation(const CGPoint& translation, const UIView* view);
  // Points per second over the last moments of the movement.
  CGPoint velocityInView(const UIView* view) const;

 protected:
  void touchesBegan(const UITouchSet& touches, UIEvent& event) override;
  void touchesMoved(const UITouchSet& touches, UIEvent& event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent& event) override;
  void reset() override;

  // Whether a movement from the start by `delta` (window coordinates) may begin the pan; the
  // edge pan narrows it.
  virtual bool mayBeginWithMovement(const CGPoint& /*delta*/) const { return true; }
  CGPoint startLocation() const { return start_; }

 private:
  struct Sample {
    double time;
    CGPoint location;
  };
  void record(const UITouch& touch);

  CGPoint start_;   // window coordinates
  CGPoint origin_;  // where translation is measured from
  std::deque<Sample> samples_;
};
