#pragma once

#include "platform/tracking/at_tracking_manager.h"

// The step that every activation of the window scene takes: requestTrackingPermission, on the
// main queue 0.2 s from now. Returns at once.
void scheduleTrackingPermissionRequest();

// From system 14 on, asks for tracking authorisation and logs the answer; before, does nothing.
void requestTrackingPermission();

// Prints the status word to standard output and, after "Authorized", the advertising identifier.
// Runs on whichever thread the answer arrives on.
void logTrackingStatus(ATTrackingManagerAuthorizationStatus status);
