#pragma once

#include "platform/uikit/ui_gesture_recognizer.h"

// Recognises when the required number of taps ends, each close in time and place to the last.
class UITapGestureRecognizer : public UIGestureRecognizer {
 public:
  using UIGestureRecognizer::UIGestureRecognizer;

  unsigned numberOfTapsRequired() const { return tapsRequired_; }
  void setNumberOfTapsRequired(unsigned taps) { tapsRequired_ = taps < 1 ? 1 : taps; }

 protected:
  void touchesBegan(const UITouchSet& touches, UIEvent& event) override;
  void touchesMoved(const UITouchSet& touches, UIEvent& event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent& event) override;
  void reset() override;

 private:
  unsigned tapsRequired_ = 1;
  unsigned tapsSeen_ = 0;
  double lastTapEnd_ = 0;
  CGPoint start_;
};
