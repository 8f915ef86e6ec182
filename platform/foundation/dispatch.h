#pragma once

#include <cstdint>
#include <functional>

// The main dispatch queue, over the installed main run loop. Only the main queue exists here:
// the system runs all of its work on the main thread.
struct dispatch_queue_s;
using dispatch_queue_t = dispatch_queue_s*;
using dispatch_time_t = std::uint64_t;
using dispatch_block_t = std::function<void()>;

inline constexpr dispatch_time_t DISPATCH_TIME_NOW = 0;
inline constexpr std::int64_t NSEC_PER_SEC = 1'000'000'000;

dispatch_queue_t dispatch_get_main_queue();

// A point in time on the main loop's clock, in nanoseconds, `delta` after `when`.
dispatch_time_t dispatch_time(dispatch_time_t when, std::int64_t delta);

// Both post to the main run loop and may be called from any thread. With no main loop installed
// there is nothing to run the block, and it is dropped.
void dispatch_async(dispatch_queue_t queue, dispatch_block_t block);
void dispatch_after(dispatch_time_t when, dispatch_queue_t queue, dispatch_block_t block);
