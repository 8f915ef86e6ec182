#pragma once

#include <memory>

#include "platform/uikit/ui_responder.h"
#include "platform/uikit/ui_scene.h"

class UIWindow;

// The window scene's delegate: shares the scene's window with the application delegate and keeps
// the window in the light appearance.
class SceneDelegate : public UIResponder, public UIWindowSceneDelegate {
 public:
  SceneDelegate() = default;

  std::shared_ptr<UIWindow> window() const override { return window_; }
  void setWindow(std::shared_ptr<UIWindow> window) override { window_ = std::move(window); }

  void willConnectToSession(const std::shared_ptr<UIScene>& scene,
                            const std::shared_ptr<UISceneSession>& session,
                            const UISceneConnectionOptions& options) override;
  void sceneDidBecomeActive(const std::shared_ptr<UIScene>& scene) override;

 private:
  std::shared_ptr<UIWindow> window_;
  [[maybe_unused]] bool isFirst_ = false;
};
