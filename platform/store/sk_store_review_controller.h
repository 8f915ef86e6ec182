#pragma once

#include <functional>
#include <memory>

class UIWindowScene;

// Asks the store for a review of the application. There is no store on this desktop: a request
// is recorded in the diagnostic log and nothing is shown, as the phone may also decide.
class SKStoreReviewController {
 public:
  static void requestReview();
  static void requestReviewInScene(const std::shared_ptr<UIWindowScene>& windowScene);
};

namespace platform {

// Where review requests go: the diagnostic log by default; tests put in a recorder. The scene
// is null for a request made without one.
using StoreReviewService = std::function<void(const std::shared_ptr<UIWindowScene>& scene)>;
void setStoreReviewService(StoreReviewService service);

}  // namespace platform
