#pragma once

#include <map>
#include <memory>

#include "platform/uikit/ui_touch.h"

class UIWindow;

namespace platform {

// Delivers the touches a host reports to the views and recognisers of one window: the view is
// hit-tested once when a touch begins; recognisers on that view and its ancestors see each step
// first; a recognising recogniser that cancels touches in its view takes the rest of the touch.
class TouchDispatcher {
 public:
  explicit TouchDispatcher(UIWindow& window) : window_(window) {}

  void dispatch(long touchId, UITouchPhase phase, const CGPoint& locationInWindow,
                double timestamp);
  bool isTracking() const { return !touches_.empty(); }

 private:
  void begin(long touchId, const CGPoint& location, double timestamp);
  void deliver(const std::shared_ptr<UITouch>& touch, UITouchPhase phase);
  void finish(const std::shared_ptr<UITouch>& touch);

  UIWindow& window_;
  std::map<long, std::shared_ptr<UITouch>> touches_;
  // Where and when the last touch lifted, to count multiple taps.
  CGPoint lastTapLocation_;
  double lastTapTime_ = -1e9;
  unsigned lastTapCount_ = 0;
};

}  // namespace platform
