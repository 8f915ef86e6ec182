/*
 * Drives a window frame by frame against a virtual clock, drawing into a Cairo image surface sized
 * for the screen's scale. Each frame ticks the window's animations at the clock's time, runs due
 * run-loop tasks, then draws only if the window needs display, counting the frames drawn. Input
 * helpers send touch, wheel and key events to the window and then advance the clock, so their
 * effects are drawn before they return. Taps by identifier or row scroll the target into view
 * first, then tap its centre in window coordinates.
 */
#include "platform/host/headless_host.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>

#include "platform/foundation/ns_log.h"
#include "platform/host/window_drawing.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_table_view.h"
#include "platform/uikit/ui_window.h"

namespace platform {
namespace {

// All touches share one id, so a tap or drag reaches the window as one finger's sequence.
constexpr long touchId = 1;

}  // namespace

int HeadlessHost::pixelWidth() const {
  return cairo_image_surface_get_width(surface_);
}

int HeadlessHost::pixelHeight() const {
  return cairo_image_surface_get_height(surface_);
}

HeadlessHost::HeadlessHost(RunLoop& loop, VirtualClock& clock, std::shared_ptr<UIWindow> window)
    : loop_(loop),
      clock_(clock),
      window_(std::move(window)),
      scale_(UIScreen::mainScreen()->scale()),
      surface_(createWindowSurface(*window_, scale_)) {}

HeadlessHost::~HeadlessHost() {
  cairo_surface_destroy(surface_);
}

void HeadlessHost::frame() {
  window_->tick(clock_.now());
  loop_.runDueTasks();
  if (window_->needsDisplay()) {
    drawWindow(*window_, surface_, scale_);
    ++framesDrawn_;
  }
}

void HeadlessHost::advance(double seconds) {
  const double end = clock_.now() + std::max(0.0, seconds);
  while (clock_.now() < end) {
    // Each step is at most one frame and the last is cut to land on end: advancing 0.04 s steps to
    // about 0.0167, 0.0333 and 0.04, three frames; zero or negative seconds do no frame.
    clock_.advanceTo(std::min(end, clock_.now() + frameInterval));
    frame();
  }
}

void HeadlessHost::touch(UITouchPhase phase, const CGPoint& location) {
  window_->sendTouch(touchId, phase, location, clock_.now());
}

void HeadlessHost::tap(const CGPoint& location) {
  touch(UITouchPhaseBegan, location);
  advance(frameInterval);
  touch(UITouchPhaseEnded, location);
  advance(frameInterval);
}

namespace {

// The least scroll of `scrollView` that shows all of `rect` (in its bounds' coordinates), or
// its top when it is higher than the scroll view.
void reveal(UIScrollView& scrollView, const CGRect& rect) {
  CGPoint offset = scrollView.contentOffset();
  const CGFloat height = CGRectGetHeight(scrollView.bounds());
  // The bottom is checked first and the top second, so a taller rect ends with its top showing:
  // height 100, offset 0 and a rect from 50 to 250 give 150, then 50.
  if (CGRectGetMaxY(rect) > offset.y + height)
    offset.y = CGRectGetMaxY(rect) - height;
  if (CGRectGetMinY(rect) < offset.y)
    offset.y = CGRectGetMinY(rect);
  if (offset.y != scrollView.contentOffset().y)
    scrollView.setContentOffset(offset);
}

}  // namespace

bool HeadlessHost::tap(std::string_view accessibilityIdentifier) {
  const std::shared_ptr<UIView> view = findView(accessibilityIdentifier);
  if (!view) {
    NSLog("No visible view with the accessibility identifier '%.*s'.",
          static_cast<int>(accessibilityIdentifier.size()), accessibilityIdentifier.data());
    return false;
  }
  // Only the nearest enclosing scroll view is scrolled; one frame lets it lay out before the
  // centre is converted to window coordinates.
  for (UIView* holder = view->superview(); holder != nullptr; holder = holder->superview()) {
    if (auto* scrollView = dynamic_cast<UIScrollView*>(holder)) {
      reveal(*scrollView, view->convertRectToView(view->bounds(), scrollView));
      frame();
      break;
    }
  }
  const CGRect bounds = view->bounds();
  tap(view->convertPointToView(CGPointMake(CGRectGetMidX(bounds), CGRectGetMidY(bounds)), nullptr));
  return true;
}

bool HeadlessHost::scrollTo(UITableView& table, long row) {
  const long rows = table.numberOfRowsInSection(0);
  // Only section 0 is looked at; a row outside it logs the count and scrolls nothing.
  if (row < 0 || row >= rows) {
    NSLog("The table has no row %ld (it has %ld).", row, rows);
    return false;
  }
  reveal(table, table.rectForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
  frame();
  return true;
}

bool HeadlessHost::tapRow(UITableView& table, long row) {
  if (!scrollTo(table, row))
    return false;
  const CGRect rect = table.convertRectToView(
      table.rectForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)), nullptr);
  tap(CGPointMake(CGRectGetMidX(rect), CGRectGetMidY(rect)));
  return true;
}

void HeadlessHost::drag(const CGPoint& from, const CGPoint& to, double duration) {
  touch(UITouchPhaseBegan, from);
  // Rounds the duration to whole frames, at least one: 0.25 s gives 15 moves, each after advancing
  // 0.25/15 s, along the line from start to end.
  const int steps = std::max(1, static_cast<int>(std::lround(duration / frameInterval)));
  for (int i = 1; i <= steps; ++i) {
    advance(duration / steps);
    const double t = static_cast<double>(i) / steps;
    touch(UITouchPhaseMoved,
          CGPointMake(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
  }
  touch(UITouchPhaseEnded, to);
  advance(frameInterval);
}

void HeadlessHost::scrollWheel(const CGPoint& location, CGFloat steps) {
  window_->sendScrollWheel(location, steps);
  advance(frameInterval);
}

void HeadlessHost::continuousScroll(const CGPoint& location, CGFloat steps, double duration) {
  // The steps are split evenly, one event per frame: 6 steps over 0.1 s give 6 events of 1 step
  // each.
  const int events = std::max(1, static_cast<int>(std::lround(duration / frameInterval)));
  for (int i = 0; i < events; ++i) {
    window_->sendScrollWheel(location, steps / events, true);
    advance(frameInterval);
  }
}

void HeadlessHost::pressKey(const UIKey& key) {
  window_->sendKey(key);
  advance(frameInterval);
}

std::shared_ptr<UIView> HeadlessHost::findView(std::string_view accessibilityIdentifier) const {
  return findViewWithAccessibilityIdentifier(*window_, accessibilityIdentifier);
}

bool HeadlessHost::screenshot(const std::string& path) const {
  const cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    NSLog("Could not write the screenshot %s: %s", path.c_str(), cairo_status_to_string(status));
    return false;
  }
  return true;
}

Pixel HeadlessHost::pixel(int x, int y) const {
  return readPixel(surface_, x, y);
}

}  // namespace platform
