#pragma once

#include <memory>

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
  bool isDecelerating() const;
  const std::shared_ptr<UIPanGestureRecognizer>& panGestureRecognizer() const { return pan_; }

  bool scrollWheel(CGFloat steps) override;
  // A finger coming down on coasting content stops it where it is, as on the phone.
  void touchDown(double now);
  bool tickAnimations(double now, bool& stillMoving) override;

 protected:
  // Whether the touch that came down last stopped coasting content: such a touch only holds
  // the content, it does not choose what lies under it.
  bool touchStoppedCoasting() const { return touchStoppedCoasting_; }

 private:
  class Pan;
  void handlePan(const Pan& pan);
  void syncMotionBounds();
  // Moves the bounds to where the motion has the offset; what shows is laid out again.
  void followMotion();

  CGSize contentSize_ = CGSizeZero;
  platform::ScrollMotion motion_;
  std::shared_ptr<UIPanGestureRecognizer> pan_;
  // Wheel steps wait for the next tick, which hands in the time their snap starts at.
  CGFloat pendingWheelSteps_ = 0;
  bool touchStoppedCoasting_ = false;
};
