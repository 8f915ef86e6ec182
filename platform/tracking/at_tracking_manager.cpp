#include "platform/tracking/at_tracking_manager.h"
#include "platform/foundation/platform_environment.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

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

void answerFromTheSetting(ATTrackingManager::CompletionHandler completion) {
  // Detached: nothing waits for the answer, and the completion owns everything it touches.
  std::thread([completion = std::move(completion), answer = tracking().status.load()] {
    completion(answer);
  }).detach();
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

void setTrackingAuthorizationService(TrackingAuthorizationService replacement) {
  Tracking& t = tracking();
  std::lock_guard lock(t.mutex);
  t.service =
      replacement ? std::move(replacement) : TrackingAuthorizationService(answerFromTheSetting);
}

}  // namespace platform
