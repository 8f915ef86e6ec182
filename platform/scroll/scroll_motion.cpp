/*
 * Tracks a vertical content offset through four phases. Coasting and snapping keep only when and
 * where they began, and offsetAt derives the position at any time from that, so beginDrag, wheel,
 * scrollBy and tick read it first to catch a running motion. Release turns a drag into a page
 * snap, a spring back past an end, a coast or rest. A page is one viewport height, the last capped
 * at maxOffset.
 */
#include "platform/scroll/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// ln of the deceleration rate per second: the speed after t seconds is v * exp(decay * t).
const double decay = 1000 * std::log(ScrollMotion::decelerationRatePerMillisecond);

// Quadratic ease-out, 1 - (1 - p)^2, with p clamped to [0, 1]: p = 0.5 gives 0.75.
CGFloat easeOut(double progress) {
  const double remaining = 1 - std::clamp(progress, 0.0, 1.0);
  return 1 - remaining * remaining;
}

// Offsets closer than this are the same place: far below a pixel.
constexpr CGFloat samePlace = 1e-6;

}  // namespace

void ScrollMotion::setBounds(CGFloat contentHeight, CGFloat viewportHeight) {
  contentHeight_ = std::max<CGFloat>(contentHeight, 0);
  viewportHeight_ = std::max<CGFloat>(viewportHeight, 0);
}

CGFloat ScrollMotion::maxOffset() const {
  return std::max<CGFloat>(contentHeight_ - viewportHeight_, 0);
}

void ScrollMotion::setOffset(CGFloat offset) {
  offset_ = offset;
  phase_ = Phase::resting;
}

long ScrollMotion::lastPage() const {
  if (!(pageHeight() > 0))
    return 0;
  // Subtracting samePlace keeps an exact multiple from rounding up: maxOffset 800 over a 400
  // viewport gives last page 2; maxOffset 600 gives 1.5, also 2, a short page.
  return static_cast<long>(std::ceil(maxOffset() / pageHeight() - samePlace));
}

CGFloat ScrollMotion::pageOffset(long page) const {
  return std::min(static_cast<CGFloat>(page) * pageHeight(), maxOffset());
}

long ScrollMotion::nearestPage(CGFloat offset) const {
  if (!(pageHeight() > 0))
    return 0;
  const CGFloat exact = offset / pageHeight();
  // Compares the pages either side, clamped into [0, lastPage], a tie going to the lower: viewport
  // 400, maxOffset 600, offset 510 is 110 from page 1 and 90 from page 2 (at 600), so page 2.
  const long below = std::clamp(static_cast<long>(std::floor(exact)), 0L, lastPage());
  const long above = std::clamp(below + 1, 0L, lastPage());
  const bool aboveIsNearer =
      std::abs(pageOffset(above) - offset) < std::abs(pageOffset(below) - offset);
  return aboveIsNearer ? above : below;
}

CGFloat ScrollMotion::clampToContent(CGFloat offset) const {
  return std::clamp<CGFloat>(offset, 0, maxOffset());
}

// The usual diminishing pull: (1 - 1 / (x * c / d + 1)) * d for an overshoot x over a viewport d.
CGFloat ScrollMotion::rubberBand(CGFloat offset) const {
  const CGFloat inside = clampToContent(offset);
  const CGFloat overshoot = std::abs(offset - inside);
  if (overshoot == 0 || !(viewportHeight_ > 0))
    return inside;
  const CGFloat d = viewportHeight_;
  // Stays below d: with d = 400 an overshoot of 400 pulls about 142.
  const CGFloat pulled = (1 - 1 / (overshoot * rubberBandFactor / d + 1)) * d;
  return offset < inside ? inside - pulled : inside + pulled;
}

// The finger position that rubberBand maps to `offset`, so catching a springing view does not
// make it jump.
CGFloat ScrollMotion::unbanded(CGFloat offset) const {
  const CGFloat inside = clampToContent(offset);
  const CGFloat pulled = std::abs(offset - inside);
  const CGFloat d = viewportHeight_;
  if (pulled == 0 || !(pulled < d))
    return offset;
  // rubberBand's formula solved for the overshoot; a pull of d or more, which rubberBand never
  // yields, is returned unchanged.
  const CGFloat overshoot = d * pulled / (rubberBandFactor * (d - pulled));
  return offset < inside ? inside - overshoot : inside + overshoot;
}

void ScrollMotion::beginDrag(double now) {
  const bool wasSnapping = phase_ == Phase::snapping;
  offset_ = offsetAt(now);
  // A drag that catches a snap counts from the page the snap was heading for.
  dragPage_ = nearestPage(wasSnapping ? snapTo_ : offset_);
  // Kept unbanded because dragTo applies the band to dragStart_ - translation.
  dragStart_ = unbanded(offset_);
  phase_ = Phase::dragging;
}

void ScrollMotion::dragTo(CGFloat translation) {
  if (phase_ == Phase::dragging)
    offset_ = rubberBand(dragStart_ - translation);
}

void ScrollMotion::release(CGFloat velocity, double now) {
  if (phase_ != Phase::dragging)
    return;
  const CGFloat speed = -velocity;  // the offset moves against the finger
  if (pagingEnabled_) {
    const CGFloat fromPage = offset_ - pageOffset(dragPage_);
    long turn = 0;
    if (std::abs(speed) > flickSpeed) {
      turn = speed > 0 ? 1 : -1;
    } else if (fromPage != 0) {
      // Past half the way to the neighbouring page: a short last page has a shorter way.
      const long toward = std::clamp(dragPage_ + (fromPage > 0 ? 1 : -1), 0L, lastPage());
      // Viewport 400, maxOffset 600, drag from page 1 (400) to 520: the way to page 2 is 200, and
      // 120 is past half, so it turns.
      const CGFloat way = std::abs(pageOffset(toward) - pageOffset(dragPage_));
      if (std::abs(fromPage) > way / 2)
        turn = toward - dragPage_;
    }
    snapTo(pageOffset(std::clamp(dragPage_ + turn, 0L, lastPage())), now);
    return;
  }
  if (offset_ != clampToContent(offset_)) {
    snapTo(clampToContent(offset_), now);
    return;
  }
  if (!(std::abs(speed) >= stopSpeed)) {
    phase_ = Phase::resting;
    return;
  }
  phase_ = Phase::decelerating;
  motionStart_ = now;
  motionFrom_ = offset_;
  velocity_ = speed;
  // The speed |v| * exp(decay * t) reaches stopSpeed at this time; both logs are negative, so it
  // is positive: about 2.65 s from 1000 points per second.
  coastTime_ = std::log(stopSpeed / std::abs(speed)) / decay;
}

void ScrollMotion::wheel(CGFloat steps, double now) {
  if (phase_ == Phase::dragging || !std::isfinite(steps))
    return;
  if (!pagingEnabled_) {
    scrollBy(steps * stepDistance_, now);
    return;
  }
  // Fractions carry over: 0.4 three times gives 1.2, one page with 0.2 kept; trunc goes toward
  // zero, so -1.5 turns one page back and keeps -0.5.
  wheelSteps_ += steps;
  const CGFloat whole = std::trunc(wheelSteps_);
  wheelSteps_ -= whole;
  if (whole == 0)
    return;
  // Read before offset_ changes, while the phase still tells a running snap; offset_ then takes
  // the shown position so the new snap starts there.
  const long from = nearestPage(phase_ == Phase::snapping ? snapTo_ : offsetAt(now));
  offset_ = offsetAt(now);
  const auto limit = static_cast<CGFloat>(lastPage() + 1);
  // Clamped before the cast so a huge count fits a long; no more pages than exist can be turned.
  const auto pages = static_cast<long>(std::clamp<CGFloat>(whole, -limit, limit));
  const long to = std::clamp(from + pages, 0L, lastPage());
  snapTo(pageOffset(to), now);
}

void ScrollMotion::scrollBy(CGFloat distance, double now) {
  if (phase_ == Phase::dragging || !std::isfinite(distance))
    return;
  offset_ = clampToContent(offsetAt(now) + distance);
  phase_ = Phase::resting;
}

void ScrollMotion::continuousWheel(CGFloat steps, double now) {
  if (phase_ == Phase::dragging || !std::isfinite(steps))
    return;
  if (!pagingEnabled_) {
    scrollBy(steps * stepDistance_, now);
    return;
  }
  // A pause or a change of direction starts a new gesture; lastContinuousWheel_ starting far in
  // the past makes the first input start one.
  const bool reversed = (gestureSteps_ > 0 && steps < 0) || (gestureSteps_ < 0 && steps > 0);
  if (now - lastContinuousWheel_ > wheelGesturePause || reversed) {
    gestureSteps_ = 0;
    gestureTurned_ = false;
  }
  // Updated even after the turn, so steady input keeps the gesture alive without a second page.
  lastContinuousWheel_ = now;
  gestureSteps_ += steps;
  if (gestureTurned_ || std::abs(gestureSteps_) < wheelGesturePageTurn)
    return;
  gestureTurned_ = true;
  wheelSteps_ = 0;
  wheel(gestureSteps_ > 0 ? 1 : -1, now);
}

bool ScrollMotion::catchCoasting(double now) {
  if (phase_ != Phase::decelerating)
    return false;
  offset_ = offsetAt(now);
  phase_ = Phase::resting;
  return true;
}

void ScrollMotion::snapTo(CGFloat target, double now) {
  snapTo_ = target;
  if (std::abs(offset_ - target) < samePlace) {
    offset_ = target;
    phase_ = Phase::resting;
    return;
  }
  phase_ = Phase::snapping;
  motionStart_ = now;
  motionFrom_ = offset_;
}

CGFloat ScrollMotion::coastedOffset(double elapsed) const {
  const double t = std::clamp(elapsed, 0.0, coastTime_);
  // The distance v * (exp(decay * t) - 1) / decay covered by time t, frozen at coastTime_: about
  // 497 points from 1000 points per second.
  return motionFrom_ + velocity_ * (std::exp(decay * t) - 1) / decay;
}

CGFloat ScrollMotion::offsetAt(double now) const {
  switch (phase_) {
    case Phase::resting:
    case Phase::dragging:
      return offset_;
    case Phase::decelerating:
      // Coasting into an end stops there.
      return clampToContent(coastedOffset(now - motionStart_));
    case Phase::snapping: {
      const double progress = (now - motionStart_) / snapDuration;
      return progress >= 1 ? snapTo_ : motionFrom_ + (snapTo_ - motionFrom_) * easeOut(progress);
    }
  }
  return offset_;
}

bool ScrollMotion::arrived(double now) const {
  const double elapsed = now - motionStart_;
  switch (phase_) {
    case Phase::resting:
    case Phase::dragging:
      return false;
    case Phase::decelerating: {
      const CGFloat coasted = coastedOffset(elapsed);
      // A coast also arrives when it would run past an end, where offsetAt already clamps it.
      return elapsed >= coastTime_ || coasted != clampToContent(coasted);
    }
    case Phase::snapping:
      return elapsed >= snapDuration;
  }
  return false;
}

bool ScrollMotion::tick(double now) {
  if (phase_ != Phase::decelerating && phase_ != Phase::snapping)
    return false;
  const CGFloat before = offset_;
  offset_ = offsetAt(now);
  if (arrived(now))
    phase_ = Phase::resting;
  return offset_ != before;
}

}  // namespace platform
