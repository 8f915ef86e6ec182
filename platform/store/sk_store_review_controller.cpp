/*
 * Review requests go to a service kept in the environment's Store part behind its mutex; by
 * default it logs a line that says whether a scene came with the request.
 */
#include "platform/store/sk_store_review_controller.h"

#include <mutex>

#include "platform/foundation/ns_log.h"
#include "platform/foundation/platform_environment.h"

namespace {

void logRequest(const std::shared_ptr<UIWindowScene>& scene) {
  NSLog(scene ? "store review requested in the active window scene (no store on this desktop)"
              : "store review requested (no store on this desktop)");
}

struct Store {
  std::mutex mutex;
  platform::StoreReviewService service = logRequest;
};

Store& store() {
  return platform::Environment::current().part<Store>();
}

void send(const std::shared_ptr<UIWindowScene>& scene) {
  platform::StoreReviewService current;
  {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Copied under the lock and called after it, so a service may replace itself without
    // deadlocking.
    current = s.service;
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
  Store& s = store();
  std::lock_guard lock(s.mutex);
  // An empty replacement brings back the log, so send never holds an empty service.
  s.service = replacement ? std::move(replacement) : StoreReviewService(logRequest);
}

}  // namespace platform
