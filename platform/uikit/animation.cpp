#include "platform/uikit/animation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/foundation/run_loop.h"

namespace platform {
namespace {

// The blocks being run on this thread, innermost last. Empty between blocks.
thread_local std::vector<std::shared_ptr<AnimationTransaction>> openTransactions;

double cubicBezier(double x1, double y1, double x2, double y2, double x) {
  // Solve x(s) = x for the curve parameter s by bisection, then evaluate y(s).
  auto coordinate = [](double p1, double p2, double s) {
    const double u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
  };
  double low = 0, high = 1, s = x;
  for (int i = 0; i < 40; ++i) {
    s = (low + high) / 2;
    if (coordinate(x1, x2, s) < x)
      low = s;
    else
      high = s;
  }
  return coordinate(y1, y2, s);
}

}  // namespace

double applyAnimationCurve(AnimationCurve curve, double progress) {
  const double x = std::clamp(progress, 0.0, 1.0);
  switch (curve) {
    case AnimationCurve::easeInOut:
      return cubicBezier(0.42, 0, 0.58, 1, x);
    case AnimationCurve::easeIn:
      return cubicBezier(0.42, 0, 1, 1, x);
    case AnimationCurve::easeOut:
      return cubicBezier(0, 0, 0.58, 1, x);
    case AnimationCurve::linear:
      return x;
  }
  return x;
}

AnimationTransaction::AnimationTransaction(double duration, double delay, AnimationCurve curve,
                                           std::function<void(bool)> completion)
    : duration_(std::max(0.0, duration)),
      delay_(std::max(0.0, delay)),
      curve_(curve),
      completion_(std::move(completion)) {}

std::shared_ptr<AnimationTransaction> AnimationTransaction::current() {
  return openTransactions.empty() ? nullptr : openTransactions.back();
}

void AnimationTransaction::run(const std::function<void()>& changes) {
  openTransactions.push_back(shared_from_this());
  changes();
  openTransactions.pop_back();
  closed_ = true;
  finishIfDone();
}

double AnimationTransaction::beginTime(double now) {
  if (!begin_)
    begin_ = now + delay_;
  return *begin_;
}

void AnimationTransaction::motionEnded(bool finished) {
  finished_ = finished_ && finished;
  --pending_;
  finishIfDone();
}

void AnimationTransaction::finishIfDone() {
  if (!closed_ || pending_ > 0 || !completion_)
    return;
  // Completions run on the main queue, as on the phone, so that they never run in the middle of
  // a tick or of the block that changed the values.
  auto completion = std::move(completion_);
  completion_ = nullptr;
  const bool finished = finished_;
  if (RunLoop* loop = RunLoop::main())
    loop->post([completion = std::move(completion), finished] { completion(finished); });
  else
    completion(finished);
}

}  // namespace platform
