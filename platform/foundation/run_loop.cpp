/*
 * Keeps posted tasks in a binary heap ordered by due time, then post order, so the front is always
 * the earliest; one mutex guards the heap, the counter and the wake-up handler. The main loop is a
 * global atomic pointer: Installation swaps a loop in and restores the previous one, and a dying
 * loop clears it only if it is still the one installed. Handles outlive the loop and are cut off
 * under their own mutex in the destructor, so a worker's post either reaches a live loop or is
 * refused.
 */
#include "platform/foundation/run_loop.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace platform {
namespace {

std::atomic<RunLoop*> installedMain{nullptr};

// std::push_heap keeps the greatest element first; the earliest task must come first.
constexpr auto laterThan = [](const auto& a, const auto& b) {
  // Equal due times fall back to order, so tasks posted for the same time run in posting order.
  return a.due != b.due ? a.due > b.due : a.order > b.order;
};

}  // namespace

RunLoop::RunLoop(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

RunLoop::~RunLoop() {
  {
    std::lock_guard lock(handle_->mutex_);
    handle_->loop_ = nullptr;
  }
  RunLoop* self = this;
  installedMain.compare_exchange_strong(self, nullptr);
}

RunLoop* RunLoop::main() {
  return installedMain.load();
}

RunLoop::Installation::Installation(RunLoop& loop) : previous_(installedMain.exchange(&loop)) {}

RunLoop::Installation::~Installation() {
  installedMain.store(previous_);
}

void RunLoop::post(std::function<void()> task, double delaySeconds) {
  std::function<void()> wakeUp;
  {
    std::lock_guard lock(mutex_);
    const double due = clock_->now() + std::max(0.0, delaySeconds);
    tasks_.push_back(Task{due, nextOrder_++, std::move(task)});
    std::push_heap(tasks_.begin(), tasks_.end(), laterThan);
    // The handler is copied and called after the lock is released, so a handler that posts or
    // takes the lock does not deadlock.
    wakeUp = wakeUp_;
  }
  if (wakeUp)
    wakeUp();
}

std::optional<RunLoop::Task> RunLoop::takeDueTask() {
  std::lock_guard lock(mutex_);
  if (tasks_.empty() || tasks_.front().due > clock_->now())
    return std::nullopt;
  std::pop_heap(tasks_.begin(), tasks_.end(), laterThan);
  Task task = std::move(tasks_.back());
  tasks_.pop_back();
  return task;
}

std::size_t RunLoop::runDueTasks() {
  std::size_t ran = 0;
  // Each task is taken under the lock but run outside it, so a task may post more; one posted with
  // no delay is due at once and runs in this same call.
  while (auto task = takeDueTask()) {
    task->work();
    ++ran;
  }
  return ran;
}

std::optional<double> RunLoop::nextDueTime() const {
  std::lock_guard lock(mutex_);
  if (tasks_.empty())
    return std::nullopt;
  return tasks_.front().due;
}

bool RunLoop::hasTasks() const {
  std::lock_guard lock(mutex_);
  return !tasks_.empty();
}

bool RunLoop::Handle::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  if (loop_ == nullptr)
    return false;
  loop_->post(std::move(task));
  return true;
}

void RunLoop::setWakeUpHandler(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  wakeUp_ = std::move(handler);
}

}  // namespace platform
