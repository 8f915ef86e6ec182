#pragma once

#include "platform/coregraphics/cg_geometry.h"

namespace platform {

// The vertical content offset of a scrolling view and how it moves: it follows a finger (with a
// rubber band past the ends), coasts after a release, snaps to a page when paging is on, and
// steps with the mouse wheel. Time is handed in, in seconds; nothing here reads a clock, so a
// frame at any time can be asked for.
class ScrollMotion {
 public:
  enum class Phase { resting, dragging, decelerating, snapping };

  // Coasting loses 0.2 % of its speed per millisecond and stops below stopSpeed.
  static constexpr double decelerationRatePerMillisecond = 0.998;
  static constexpr CGFloat stopSpeed = 5;  // points per second
  // A release faster than this turns a page however short the drag.
  static constexpr CGFloat flickSpeed = 300;   // points per second
  static constexpr double snapDuration = 0.3;  // seconds, easing out
  // How far one wheel step moves when paging is off, unless the view sets its own.
  static constexpr CGFloat wheelStepDistance = 40;  // points
  // Continuous wheel input (a touchpad) pausing this long ends one gesture.
  static constexpr double wheelGesturePause = 0.3;  // seconds
  // With paging on, a continuous gesture turns its one page once it has moved this many steps.
  static constexpr CGFloat wheelGesturePageTurn = 0.5;
  // Past an end the content moves by less and less of the finger's way, never a viewport.
  static constexpr CGFloat rubberBandFactor = 0.55;

  // The offset runs from 0 to contentHeight - viewportHeight (0 when the content is shorter);
  // a page is viewportHeight. Changing them leaves the offset and a running motion alone.
  void setBounds(CGFloat contentHeight, CGFloat viewportHeight);
  void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
  bool pagingEnabled() const { return pagingEnabled_; }
  // How far one step (a wheel notch, an arrow key) moves when paging is off.
  void setStepDistance(CGFloat distance) { stepDistance_ = distance; }
  CGFloat stepDistance() const { return stepDistance_; }

  CGFloat offset() const { return offset_; }
  Phase phase() const { return phase_; }
  CGFloat maxOffset() const;

  // Puts the content at `offset` at once and ends any motion.
  void setOffset(CGFloat offset);

  // A finger takes hold of the content, catching a running motion where it is at `now`.
  void beginDrag(double now);
  // The finger has moved by `translation` since it took hold (positive: down, which pulls the
  // content down and lowers the offset), as a pan recogniser reports it.
  void dragTo(CGFloat translation);
  // The finger lifts moving at `velocity` points per second (positive: down), as a pan recogniser
  // reports it. With paging on the content snaps to the next page when dragged past half a page
  // or flicked faster than flickSpeed, never more than one page from where the drag began;
  // otherwise it coasts, or springs back when it was pulled past an end.
  void release(CGFloat velocity, double now);

  // Mouse-wheel steps (positive: the content moves up). With paging on, each whole step turns one
  // page with the snap animation, counting from the page a running snap is heading for;
  // fractions add up until they make a step. Otherwise each step moves the step distance at once.
  // Clamped to the content; ignored while a finger holds the content.
  void wheel(CGFloat steps, double now);
  // Continuous wheel input, as a touchpad sends it in small fractions of a step. Without paging
  // the content follows at once; with paging one gesture (input without a pause of
  // wheelGesturePause) turns at most one page, as one swipe of a finger does, however far it goes.
  void continuousWheel(CGFloat steps, double now);
  // With paging off, moves by `distance` at once, clamped to the content (a page key).
  void scrollBy(CGFloat distance, double now);
  // A finger touching coasting content stops it where it is at `now`. Returns whether it was
  // coasting.
  bool catchCoasting(double now);

  // Where the running motion has the offset at `now`: the offset itself when nothing moves.
  CGFloat offsetAt(double now) const;
  // Where a running snap ends.
  CGFloat snapTarget() const { return snapTo_; }
  // Moves the offset to where the motion has it at `now`, and ends the motion when it has
  // arrived. Returns whether the offset changed.
  bool tick(double now);

 private:
  CGFloat pageHeight() const { return viewportHeight_; }
  long lastPage() const;
  CGFloat pageOffset(long page) const;
  long nearestPage(CGFloat offset) const;
  CGFloat clampToContent(CGFloat offset) const;
  CGFloat rubberBand(CGFloat offset) const;
  CGFloat unbanded(CGFloat offset) const;
  CGFloat coastedOffset(double elapsed) const;
  bool arrived(double now) const;
  void snapTo(CGFloat target, double now);

  CGFloat contentHeight_ = 0;
  CGFloat viewportHeight_ = 0;
  bool pagingEnabled_ = false;

  Phase phase_ = Phase::resting;
  CGFloat offset_ = 0;
  // Dragging: where the finger took hold, unbanded, and the page it counts from.
  CGFloat dragStart_ = 0;
  long dragPage_ = 0;
  // Decelerating and snapping: when and where the motion began.
  double motionStart_ = 0;
  CGFloat motionFrom_ = 0;
  CGFloat velocity_ = 0;    // decelerating: points per second, in the offset's direction
  double coastTime_ = 0;    // decelerating: seconds until the speed falls below stopSpeed
  CGFloat snapTo_ = 0;      // snapping
  CGFloat wheelSteps_ = 0;  // paging: wheel steps not yet turned into pages
  CGFloat stepDistance_ = wheelStepDistance;
  // Continuous wheel input: when the last came, how far this gesture went, whether it turned.
  double lastContinuousWheel_ = -1e9;
  CGFloat gestureSteps_ = 0;
  bool gestureTurned_ = false;
};

}  // namespace platform
