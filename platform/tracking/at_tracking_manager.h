#pragma once

#include <cstdint>
#include <functional>

enum class ATTrackingManagerAuthorizationStatus : std::uint64_t {
  notDetermined = 0,
  restricted = 1,
  denied = 2,
  authorized = 3,
};

// Asks whether the app may track the user. There is no tracking service on this desktop and no
// prompt: the answer is the platform's setting.
class ATTrackingManager {
 public:
  using CompletionHandler = std::function<void(ATTrackingManagerAuthorizationStatus)>;

  // Returns at once. The completion runs later on a thread of its own, as it may on the phone.
  static void requestTrackingAuthorizationWithCompletionHandler(CompletionHandler completion);
};

namespace platform {

// The answer every request gets (default: not determined); set from the launch options.
void setTrackingAuthorizationStatus(ATTrackingManagerAuthorizationStatus status);

// Waits until every request made so far has been answered, its completion run to the end. The
// process calls it before it exits, so that no answer is lost with a thread still writing it.
void finishTrackingAnswers();

// Where requests go: by default the setting answers on a thread of its own; tests put in a
// recorder. An empty service restores the default.
using TrackingAuthorizationService = std::function<void(ATTrackingManager::CompletionHandler)>;
void setTrackingAuthorizationService(TrackingAuthorizationService service);

}  // namespace platform
