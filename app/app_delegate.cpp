/*
 * Answers the platform's launch and scene-session calls: launching always reports success, each
 * connecting session gets a configuration named "Default Configuration" for that session's own
 * role, and discarded sessions need no cleanup.
 */
#include "app/app_delegate.h"

#include "platform/uikit/ui_window.h"

bool AppDelegate::didFinishLaunchingWithOptions(const std::shared_ptr<UIApplication>&,
                                                const std::optional<UIApplicationLaunchOptions>&) {
  return true;
}

std::shared_ptr<UISceneConfiguration> AppDelegate::configurationForConnectingSceneSession(
    const std::shared_ptr<UIApplication>&, const std::shared_ptr<UISceneSession>& session,
    const UISceneConnectionOptions&) {
  return std::make_shared<UISceneConfiguration>("Default Configuration", session->role());
}

void AppDelegate::didDiscardSceneSessions(const std::shared_ptr<UIApplication>&,
                                          const std::set<std::shared_ptr<UISceneSession>>&) {}
