#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scroll/scroll_motion.h"
#include "platform/uikit/ui_pan_gesture_recognizer.h"
#include "platform/uikit/ui_view.h"

// A view whose content is larger than itself and moves vertically under it: the content offset
// is the origin of its bounds. A finger drags it through a pan recogniser, which cancels the
// touches of the views below once it has moved past its slop; a release coasts, or snaps to a
// page when paging is on; the mouse wheel steps it. Its motion moves with the time that the
// window's tick hands in.
class UIScrollView : public UIView {
 public:
  UIScrollView();
  explicit UIScrollView(const CGRect& frame);

  CGPoint contentOffset() const { return bounds().origin; }
  // Puts the content there at once and ends any motion.
  void setContentOffset(const CGPoint& offset);
  CGSize contentSize() const { return contentSize_; }
  void setContentSize(const CGSize& size);

  // Pages are as high as the view: a drag past half a page or a quick flick turns one page with
  // a short snap, and each wheel step turns one.
  bool isPagingEnabled() const { return motion_.pagingEnabled(); }
  void setPagingEnabled(bool enabled) { motion_.setPagingEnabled(enabled); }

  bool isDragging() const { return motion_.phase() == platform::ScrollMotion::Phase::dragging; }
  // Whether the touch now down stopped the content coasting: that touch only stops it, as on
  // the phone, and a tap with it chooses nothing.
  bool touchStoppedMotion() const { return touchStoppedMotion_; }
  bool isDecelerating() const;
  const std::shared_ptr<UIPanGestureRecognizer>& panGestureRecognizer() const { return pan_; }

  // How far one wheel notch or arrow key moves the content when paging is off (points).
  CGFloat stepDistance() const;
  void setStepDistance(CGFloat distance) { motion_.setStepDistance(distance); }

  bool scrollWheel(CGFloat steps, bool continuous = false) override;
  // Down, Page Down and Space move on (a page when paging, else a step or a screenful), Up and
  // Page Up back, as a scroll view answers a hardware keyboard. A scroll view in front of this
  // one, inside it, answers first.
  bool keyPressed(const UIKey& key) override;
  bool tickAnimations(double now, double& nextChange) override;

 private:
  class Pan;
  void handlePan(const Pan& pan);
  void syncMotionBounds();
  // A finger comes down on the content at `time`.
  void catchOnTouch(double time);
  // Moves the bounds to where the motion has the offset; what shows is laid out again.
  void followMotion();

  CGSize contentSize_ = CGSizeZero;
  platform::ScrollMotion motion_;
  std::shared_ptr<UIPanGestureRecognizer> pan_;
  // Moves the content is asked for (wheel, keys), done by the next tick, which hands in the time
  // a snap starts at.
  void moveAtNextTick(std::function<void(double now)> move);
  std::vector<std::function<void(double now)>> pendingMoves_;
  bool touchStoppedMotion_ = false;
};
