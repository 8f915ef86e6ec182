#include "platform/tracking/at_tracking_manager.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace {

std::atomic<ATTrackingManagerAuthorizationStatus> status{
    ATTrackingManagerAuthorizationStatus::notDetermined};

void answerFromTheSetting(ATTrackingManager::CompletionHandler completion) {
  // Detached: nothing waits for the answer, and the completion owns everything it touches.
  std::thread([completion = std::move(completion), answer = status.load()] {
    completion(answer);
  }).detach();
}

std::mutex serviceMutex;
platform::TrackingAuthorizationService service = answerFromTheSetting;

}  // namespace

void ATTrackingManager::requestTrackingAuthorizationWithCompletionHandler(
    CompletionHandler completion) {
  platform::TrackingAuthorizationService current;
  {
    std::lock_guard lock(serviceMutex);
    current = service;
  }
  current(std::move(completion));
}

namespace platform {

void setTrackingAuthorizationStatus(ATTrackingManagerAuthorizationStatus value) {
  status.store(value);
}

void setTrackingAuthorizationService(TrackingAuthorizationService replacement) {
  std::lock_guard lock(serviceMutex);
  service =
      replacement ? std::move(replacement) : TrackingAuthorizationService(answerFromTheSetting);
}

}  // namespace platform
