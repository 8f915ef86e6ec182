#include "platform/tracking/at_tracking_manager.h"
#include "platform/foundation/platform_environment.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

void answerFromTheSetting(ATTrackingManager::CompletionHandler completion);

struct Tracking {
  std::atomic<ATTrackingManagerAuthorizationStatus> status{
      ATTrackingManagerAuthorizationStatus::notDetermined};
  std::mutex mutex;
  platform::TrackingAuthorizationService service = answerFromTheSetting;
};

Tracking& tracking() {
  return platform::Environment::current().part<Tracking>();
}

// The threads answering now, kept so that the process can wait for their answers before it
// ends. Never destroyed: a thread still running at exit must not make the exit abort.
struct Answering {
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> done;
};
std::mutex answeringMutex;
std::vector<Answering>& answering() {
  static auto* threads = new std::vector<Answering>;
  return *threads;
}

void answerFromTheSetting(ATTrackingManager::CompletionHandler completion) {
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([completion = std::move(completion), answer = tracking().status.load(), done] {
    completion(answer);
    done->store(true);
  });
  std::lock_guard lock(answeringMutex);
  // Threads that have answered are joined here, so that they do not pile up over a long run.
  auto& threads = answering();
  std::erase_if(threads, [](Answering& finished) {
    if (!finished.done->load())
      return false;
    finished.thread.join();
    return true;
  });
  threads.push_back({std::move(thread), std::move(done)});
}

}  // namespace

void ATTrackingManager::requestTrackingAuthorizationWithCompletionHandler(
    CompletionHandler completion) {
  platform::TrackingAuthorizationService current;
  {
    Tracking& t = tracking();
    std::lock_guard lock(t.mutex);
    current = t.service;
  }
  current(std::move(completion));
}

namespace platform {

void setTrackingAuthorizationStatus(ATTrackingManagerAuthorizationStatus value) {
  tracking().status.store(value);
}

void finishTrackingAnswers() {
  std::vector<Answering> threads;
  {
    std::lock_guard lock(answeringMutex);
    threads.swap(answering());
  }
  for (Answering& running : threads)
    running.thread.join();
}

void setTrackingAuthorizationService(TrackingAuthorizationService replacement) {
  Tracking& t = tracking();
  std::lock_guard lock(t.mutex);
  t.service =
      replacement ? std::move(replacement) : TrackingAuthorizationService(answerFromTheSetting);
}

}  // namespace platform
