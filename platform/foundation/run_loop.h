#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/foundation/clock.h"

namespace platform {

// The main thread's run loop: tasks posted from any thread, each due at a time on the loop's
// clock. The host drives it: it runs the due tasks, ticks animations, lays out and draws, then
// waits until the next due time or the next event.
class RunLoop {
 public:
  explicit RunLoop(std::shared_ptr<Clock> clock);
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;
  ~RunLoop();

  // The loop that the main queue posts to, or null when none is installed.
  static RunLoop* main();

  // Makes a loop the main loop for the lifetime of this object (an application, or a test).
  class Installation {
   public:
    explicit Installation(RunLoop& loop);
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation();

   private:
    RunLoop* previous_;
  };

  const Clock& clock() const { return *clock_; }
  double now() const { return clock_->now(); }

  // Thread-safe. A task posted with a delay runs no earlier than now() + delay.
  void post(std::function<void()> task, double delaySeconds = 0.0);

  // Runs every task that is due, in order of due time (equal times in posting order), including
  // tasks that become due while they run. Returns how many ran.
  std::size_t runDueTasks();

  // The due time of the earliest waiting task.
  std::optional<double> nextDueTime() const;
  bool hasTasks() const;

  // Called from the posting thread after every post, so that a host waiting for events wakes up.
  void setWakeUpHandler(std::function<void()> handler);

  bool isMainThread() const { return std::this_thread::get_id() == owner_; }

  // What a worker thread keeps to post back to this loop: once the loop has gone, posting through
  // it does nothing and the task is dropped where it was posted, so no worker ever posts to a
  // loop that no longer exists.
  class Handle {
   public:
    // Whether the task was posted.
    bool post(std::function<void()> task);

   private:
    friend class RunLoop;
    explicit Handle(RunLoop* loop) : loop_(loop) {}
    std::mutex mutex_;
    RunLoop* loop_;
  };
  const std::shared_ptr<Handle>& handle() const { return handle_; }

 private:
  struct Task {
    double due;
    std::uint64_t order;
    std::function<void()> work;
  };
  std::optional<Task> takeDueTask();

  std::shared_ptr<Clock> clock_;
  std::thread::id owner_ = std::this_thread::get_id();
  mutable std::mutex mutex_;
  std::vector<Task> tasks_;  // a heap ordered by (due, order)
  std::uint64_t nextOrder_ = 0;
  std::function<void()> wakeUp_;
  std::shared_ptr<Handle> handle_{new Handle(this)};
};

}  // namespace platform
