#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/coregraphics/cg_geometry.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/run_loop.h"
#include "platform/uikit/ui_key.h"
#include "platform/uikit/ui_touch.h"

class UITableView;
class UIView;
class UIWindow;

// Cairo's surface, declared only: hosts keep the library's header in their sources.
struct _cairo_surface;

namespace platform {

struct Pixel {
  std::uint8_t red, green, blue, alpha;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

// Runs a window without a display: it draws into an offscreen surface of the screen's size in
// pixels, and time moves only when a script or test says so. Nothing blocks: every call does its
// frames and returns.
class HeadlessHost {
 public:
  HeadlessHost(RunLoop& loop, VirtualClock& clock, std::shared_ptr<UIWindow> window);
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  static constexpr double frameInterval = 1.0 / 60;

  // One frame at the current time: animation ticks, due run-loop tasks, then layout and drawing
  // if anything changed.
  void frame();
  // Moves the clock forward in frames of 1/60 s, doing each frame.
  void advance(double seconds);
  void wait(double seconds) { advance(seconds); }

  // A touch down, one frame, and up at the same place.
  void tap(const CGPoint& location);
  // Taps the centre of the first visible view with this accessibility identifier, brought on
  // screen first when a scroll view holds it out of sight. False (with a diagnostic line) when
  // there is none.
  bool tap(std::string_view accessibilityIdentifier);
  // Scrolls `table` the least that shows the whole of `row` (at once, as a finger lifted at the
  // end would leave it) and draws a frame. False (with a diagnostic line) for a row it lacks.
  bool scrollTo(UITableView& table, long row);
  // Brings `row` on screen, then taps its centre.
  bool tapRow(UITableView& table, long row);
  // A touch down at `from`, moved in a straight line over `duration` seconds (a move per
  // frame), and up at `to`.
  void drag(const CGPoint& from, const CGPoint& to, double duration);
  // One step of a touch, for scripts that need to hold or wander.
  void touch(UITouchPhase phase, const CGPoint& location);
  void scrollWheel(const CGPoint& location, CGFloat steps);
  // A touchpad's continuous scrolling: `steps` spread over `duration` in one event per frame.
  void continuousScroll(const CGPoint& location, CGFloat steps, double duration);
  // A key pressed and released, then one frame.
  void pressKey(const UIKey& key);

  std::shared_ptr<UIView> findView(std::string_view accessibilityIdentifier) const;
  // Writes the last drawn frame as PNG. False (with a diagnostic line) when it cannot.
  bool screenshot(const std::string& path) const;
  // A pixel of the last drawn frame, in device pixels, not premultiplied.
  Pixel pixel(int x, int y) const;
  int pixelWidth() const;
  int pixelHeight() const;
  int framesDrawn() const { return framesDrawn_; }
  const std::shared_ptr<UIWindow>& window() const { return window_; }

 private:
  RunLoop& loop_;
  VirtualClock& clock_;
  std::shared_ptr<UIWindow> window_;
  double scale_;
  _cairo_surface* surface_;
  int framesDrawn_ = 0;
};

}  // namespace platform
