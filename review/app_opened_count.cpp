#include "review/app_opened_count.h"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>

#include "platform/foundation/ns_process_info.h"
#include "platform/foundation/ns_user_defaults.h"
#include "platform/store/sk_store_review_controller.h"
#include "platform/uikit/ui_application.h"

namespace {

// The count a stored value holds, if it is an integer number; a real that holds a whole number
// counts too, as the phone's number conversion allows.
std::optional<std::int64_t> countIn(const std::optional<NSDefaultsValue>& value) {
  if (!value)
    return std::nullopt;
  if (const auto* integer = std::get_if<std::int64_t>(&*value))
    return *integer;
  if (const auto* real = std::get_if<double>(&*value)) {
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (std::trunc(*real) == *real && *real >= -limit && *real < limit) {
      return static_cast<std::int64_t>(*real);
    }
  }
  return std::nullopt;
}

std::optional<std::int64_t> storedCount() {
  return countIn(NSUserDefaults::standardUserDefaults()->valueForKey(kAppOpenedCountKey));
}

// Stores 1 unless the file holds a count by now (another instance may have counted a tap).
void storeFirstCount() {
  NSUserDefaults::standardUserDefaults()->updateValueForKey(
      kAppOpenedCountKey,
      [](const std::optional<NSDefaultsValue>& current) -> std::optional<NSDefaultsValue> {
        if (countIn(current))
          return std::nullopt;
        return std::int64_t{1};
      });
}

}  // namespace

void incrementAppOpenedCount() {
  // One step on the file as it is now, so that another instance's taps are counted too.
  NSUserDefaults::standardUserDefaults()->updateValueForKey(
      kAppOpenedCountKey,
      [](const std::optional<NSDefaultsValue>& current) -> std::optional<NSDefaultsValue> {
        const auto count = countIn(current);
        if (!count)
          return std::int64_t{1};
        // At the largest count the counter stays put rather than wrap to a negative number.
        if (*count == std::numeric_limits<std::int64_t>::max())
          return std::nullopt;
        return *count + 1;
      });
}

void requestReviewIfNeeded() {
  const auto count = storedCount();
  if (!count) {
    storeFirstCount();
    return;
  }
  if (*count == 2 || *count % 5 == 0) {
    requestStoreReview();
  } else {
    std::cout << "App run count is : " << *count << '\n' << std::flush;
  }
}

void requestStoreReview() {
  if (!NSProcessInfo::processInfo().isOperatingSystemAtLeastVersion({14, 0, 0})) {
    SKStoreReviewController::requestReview();
    return;
  }
  const auto application = UIApplication::sharedApplication();
  if (!application)
    return;
  for (const auto& scene : application->connectedScenes()) {
    if (scene->activationState() != UISceneActivationState::foregroundActive)
      continue;
    // Only the first foreground-active scene is considered, window scene or not.
    if (auto windowScene = std::dynamic_pointer_cast<UIWindowScene>(scene)) {
      SKStoreReviewController::requestReviewInScene(windowScene);
    }
    return;
  }
}
