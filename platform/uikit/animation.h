#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "platform/coregraphics/cg_geometry.h"

namespace platform {

enum class AnimationCurve { easeInOut, easeIn, easeOut, linear };

// Maps linear progress in [0, 1] to eased progress.
double applyAnimationCurve(AnimationCurve curve, double progress);

// One animation block: its timing and its completion. Every value changed inside the block moves
// under this transaction; the completion runs once all of them have arrived.
class AnimationTransaction : public std::enable_shared_from_this<AnimationTransaction> {
 public:
  AnimationTransaction(double duration, double delay, AnimationCurve curve,
                       std::function<void(bool finished)> completion);

  // The innermost block being run on this thread, or null outside every block.
  static std::shared_ptr<AnimationTransaction> current();

  // Runs `changes` as the block of this transaction, then closes it.
  void run(const std::function<void()>& changes);

  // Motions start at the first tick that sees one of them: the block never reads a clock.
  double beginTime(double now);
  // When the motions start, once a tick has seen them.
  std::optional<double> begin() const { return begin_; }
  double duration() const { return duration_; }
  AnimationCurve curve() const { return curve_; }

  void motionStarted() { ++pending_; }
  void motionEnded(bool finished);
  // The window that ran it is gone: the completion is dropped unrun, with all it holds.
  void abandon() { completion_ = nullptr; }

 private:
  void finishIfDone();

  double duration_;
  double delay_;
  AnimationCurve curve_;
  std::function<void(bool)> completion_;
  std::optional<double> begin_;
  int pending_ = 0;
  bool closed_ = false;
  bool finished_ = true;
};

inline CGFloat interpolate(CGFloat from, CGFloat to, double t) {
  return from + (to - from) * t;
}
inline CGPoint interpolate(const CGPoint& from, const CGPoint& to, double t) {
  return {interpolate(from.x, to.x, t), interpolate(from.y, to.y, t)};
}
inline CGSize interpolate(const CGSize& from, const CGSize& to, double t) {
  return {interpolate(from.width, to.width, t), interpolate(from.height, to.height, t)};
}
inline CGRect interpolate(const CGRect& from, const CGRect& to, double t) {
  return {interpolate(from.origin, to.origin, t), interpolate(from.size, to.size, t)};
}
inline CGAffineTransform interpolate(const CGAffineTransform& from, const CGAffineTransform& to,
                                     double t) {
  return {interpolate(from.a, to.a, t),   interpolate(from.b, to.b, t),
          interpolate(from.c, to.c, t),   interpolate(from.d, to.d, t),
          interpolate(from.tx, to.tx, t), interpolate(from.ty, to.ty, t)};
}

// A property that animation blocks can move: the model value is what the code set, the
// presentation value is what is drawn. Anything animatable (view geometry and alpha now, layout
// constraint constants later) holds one of these and ticks it with the time it is handed.
template <class T>
class AnimatedValue {
 public:
  explicit AnimatedValue(T value) : model_(std::move(value)) {}
  ~AnimatedValue() { end(); }
  AnimatedValue(const AnimatedValue&) = delete;
  AnimatedValue& operator=(const AnimatedValue&) = delete;

  const T& model() const { return model_; }
  T presentation() const { return motion_ ? motion_->current : model_; }
  bool isMoving() const { return motion_.has_value(); }
  // When the value next changes: `now` while it moves (or before a tick has seen its motion),
  // the start of a delayed motion, infinity when it rests.
  double nextChangeTime(double now) const {
    if (!motion_)
      return std::numeric_limits<double>::infinity();
    const std::optional<double> begin = motion_->transaction->begin();
    return begin && *begin > now ? *begin : now;
  }

  // Inside an animation block the presentation value moves from where it is now to the new
  // model value; outside one it jumps there, and a running motion ends unfinished.
  void set(const T& value) {
    auto transaction = AnimationTransaction::current();
    if (value == model_ && (!motion_ || transaction))
      return;
    const T from = presentation();
    if (motion_) {
      motion_->transaction->motionEnded(false);
      motion_.reset();
    }
    model_ = value;
    if (transaction && !(from == value)) {
      transaction->motionStarted();
      motion_ = Motion{from, from, std::move(transaction)};
    }
  }

  // Ends a running motion where its model value is; its transaction counts it unfinished.
  void end() {
    if (!motion_)
      return;
    auto ending = std::move(motion_->transaction);
    motion_.reset();
    ending->motionEnded(false);
  }
  // Ends a running motion and drops its transaction's completion unrun.
  void abandon() {
    if (!motion_)
      return;
    motion_->transaction->abandon();
    end();
  }

  // Moves the presentation value to where it is at `now`. Returns whether it changed.
  bool tick(double now) {
    if (!motion_)
      return false;
    AnimationTransaction& transaction = *motion_->transaction;
    const double begin = transaction.beginTime(now);
    const double duration = transaction.duration();
    const double progress = duration <= 0 ? 1.0 : std::clamp((now - begin) / duration, 0.0, 1.0);
    if (progress >= 1.0) {
      auto ending = std::move(motion_->transaction);
      motion_.reset();
      ending->motionEnded(true);
      return true;
    }
    const T next =
        interpolate(motion_->from, model_, applyAnimationCurve(transaction.curve(), progress));
    const bool changed = !(next == motion_->current);
    motion_->current = next;
    return changed;
  }

 private:
  struct Motion {
    T from;
    T current;
    std::shared_ptr<AnimationTransaction> transaction;
  };
  T model_;
  std::optional<Motion> motion_;
};

}  // namespace platform
