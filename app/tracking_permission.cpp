/*
 * Asks for tracking authorisation shortly after an activation and logs the answer: the request
 * waits 0.2 s on the main queue, is skipped below system 14, and its completion handler prints one
 * status line, plus the advertising identifier when authorised.
 */
#include "app/tracking_permission.h"

#include <cstdint>
#include <iostream>
#include <string>

#include "platform/foundation/dispatch.h"
#include "platform/foundation/ns_process_info.h"
#include "platform/tracking/as_identifier_manager.h"

void scheduleTrackingPermissionRequest() {
  // 0.2 × NSEC_PER_SEC = 200,000,000 ns.
  constexpr auto delay = static_cast<std::int64_t>(0.2 * NSEC_PER_SEC);
  dispatch_after(dispatch_time(DISPATCH_TIME_NOW, delay), dispatch_get_main_queue(),
                 requestTrackingPermission);
}

void requestTrackingPermission() {
  // Older systems have no such prompt, so nothing is asked or printed.
  if (!NSProcessInfo::processInfo().isOperatingSystemAtLeastVersion({14, 0, 0}))
    return;
  ATTrackingManager::requestTrackingAuthorizationWithCompletionHandler(logTrackingStatus);
}

void logTrackingStatus(ATTrackingManagerAuthorizationStatus status) {
  using Status = ATTrackingManagerAuthorizationStatus;
  std::string lines;
  // Any status outside the four named ones prints "Unknown".
  switch (status) {
    case Status::notDetermined:
      lines = "Not Determined\n";
      break;
    case Status::restricted:
      lines = "Restricted\n";
      break;
    case Status::denied:
      lines = "Denied\n";
      break;
    case Status::authorized:
      // The identifier is read only once access is authorised.
      lines = "Authorized\n" +
              ASIdentifierManager::sharedManager().advertisingIdentifier().UUIDString() + "\n";
      break;
    default:
      lines = "Unknown\n";
      break;
  }
  // One write, so that the two lines after "Authorized" stay together whatever thread prints.
  std::cout << lines << std::flush;
}
