#pragma once

#include <cstdint>

#include "platform/uikit/ui_pan_gesture_recognizer.h"

using UIRectEdge = std::uint32_t;
inline constexpr UIRectEdge UIRectEdgeNone = 0;
inline constexpr UIRectEdge UIRectEdgeLeft = 1 << 1;

// A pan that starts at the left edge of the window and moves rightwards.
class UIScreenEdgePanGestureRecognizer : public UIPanGestureRecognizer {
 public:
  using UIPanGestureRecognizer::UIPanGestureRecognizer;

  UIRectEdge edges() const { return edges_; }
  void setEdges(UIRectEdge edges) { edges_ = edges; }

 protected:
  void touchesBegan(const UITouchSet& touches, UIEvent& event) override;
  bool mayBeginWithMovement(const CGPoint& delta) const override;

 private:
  UIRectEdge edges_ = UIRectEdgeNone;
};
