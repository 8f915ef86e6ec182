#pragma once

#include <atomic>
#include <chrono>

namespace platform {

// Time in seconds from an arbitrary origin. Views and animations are handed the time; only a
// clock reads it, so tests can drive time by hand.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;
};

class SteadyClock final : public Clock {
 public:
  double now() const override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Time that moves only when told to.
class VirtualClock final : public Clock {
 public:
  double now() const override { return now_.load(); }
  void advanceTo(double time) {
    if (time > now_.load())
      now_.store(time);
  }
  void advance(double seconds) { advanceTo(now_.load() + seconds); }

 private:
  std::atomic<double> now_{0.0};
};

}  // namespace platform
