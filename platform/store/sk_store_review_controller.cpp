#include "platform/store/sk_store_review_controller.h"

#include <mutex>

#include "platform/foundation/ns_log.h"

namespace {

void logRequest(const std::shared_ptr<UIWindowScene>& scene) {
  NSLog(scene ? "store review requested in the active window scene (no store on this desktop)"
              : "store review requested (no store on this desktop)");
}

std::mutex serviceMutex;
platform::StoreReviewService service = logRequest;

void send(const std::shared_ptr<UIWindowScene>& scene) {
  platform::StoreReviewService current;
  {
    std::lock_guard lock(serviceMutex);
    current = service;
  }
  current(scene);
}

}  // namespace

void SKStoreReviewController::requestReview() {
  send(nullptr);
}

void SKStoreReviewController::requestReviewInScene(const std::shared_ptr<UIWindowScene>& scene) {
  send(scene);
}

namespace platform {

void setStoreReviewService(StoreReviewService replacement) {
  std::lock_guard lock(serviceMutex);
  service = replacement ? std::move(replacement) : StoreReviewService(logRequest);
}

}  // namespace platform
