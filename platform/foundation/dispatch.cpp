/*
 * Emulates the main dispatch queue over the main RunLoop. Times are nanoseconds on the loop's
 * clock, and dispatch_async is dispatch_after at DISPATCH_TIME_NOW. The one queue object only
 * gives callers a pointer, since every block goes to the loop.
 */
#include "platform/foundation/dispatch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/foundation/run_loop.h"

struct dispatch_queue_s {};

namespace {

dispatch_queue_s mainQueue;

double nowSeconds() {
  platform::RunLoop* loop = platform::RunLoop::main();
  return loop != nullptr ? loop->now() : 0.0;
}

// Negative seconds clamp to 0, and the value rounds to the nearest nanosecond.
dispatch_time_t toNanoseconds(double seconds) {
  return static_cast<dispatch_time_t>(std::llround(std::max(0.0, seconds) * 1e9));
}

}  // namespace

dispatch_queue_t dispatch_get_main_queue() {
  return &mainQueue;
}

dispatch_time_t dispatch_time(dispatch_time_t when, std::int64_t delta) {
  // At loop time 2.5 s, dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC) gives 3,500,000,000.
  const dispatch_time_t base = when == DISPATCH_TIME_NOW ? toNanoseconds(nowSeconds()) : when;
  if (delta < 0) {
    const auto back = static_cast<dispatch_time_t>(-delta);
    return base > back ? base - back : 1;  // 0 would read as "now"
  }
  return base + static_cast<dispatch_time_t>(delta);
}

void dispatch_async(dispatch_queue_t queue, dispatch_block_t block) {
  dispatch_after(DISPATCH_TIME_NOW, queue, std::move(block));
}

void dispatch_after(dispatch_time_t when, dispatch_queue_t, dispatch_block_t block) {
  platform::RunLoop* loop = platform::RunLoop::main();
  if (loop == nullptr)
    return;
  // The absolute time becomes a delay from the loop's current time: 3.5e9 at loop time 2.5 gives a
  // 1-second delay.
  const double delay =
      when == DISPATCH_TIME_NOW ? 0.0 : static_cast<double>(when) / 1e9 - loop->now();
  loop->post(std::move(block), delay);
}
