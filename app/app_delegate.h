#pragma once

#include <memory>

#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_responder.h"

class UIWindow;

// The application's delegate: the platform makes one from the name the process entry gives.
class AppDelegate : public UIResponder, public UIApplicationDelegate {
 public:
  AppDelegate() = default;

  // The scene's window, shared here by the scene delegate when its scene connects.
  std::shared_ptr<UIWindow> window() const { return window_; }
  void setWindow(std::shared_ptr<UIWindow> window) { window_ = std::move(window); }

  bool didFinishLaunchingWithOptions(
      const std::shared_ptr<UIApplication>& application,
      const std::optional<UIApplicationLaunchOptions>& options) override;
  std::shared_ptr<UISceneConfiguration> configurationForConnectingSceneSession(
      const std::shared_ptr<UIApplication>& application,
      const std::shared_ptr<UISceneSession>& session,
      const UISceneConnectionOptions& options) override;
  void didDiscardSceneSessions(const std::shared_ptr<UIApplication>& application,
                               const std::set<std::shared_ptr<UISceneSession>>& sessions) override;

 private:
  std::shared_ptr<UIWindow> window_;
};
