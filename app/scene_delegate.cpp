/*
 * Handles the window scene's connection and activations: it hands its window to the application
 * delegate, keeps that window light, and schedules the tracking request on each activation.
 */
#include "app/scene_delegate.h"

#include "app/app_delegate.h"
#include "app/tracking_permission.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_window.h"

void SceneDelegate::willConnectToSession(const std::shared_ptr<UIScene>& scene,
                                         const std::shared_ptr<UISceneSession>&,
                                         const UISceneConnectionOptions&) {
  // Only window scenes carry a window, so other scenes are left alone.
  if (std::dynamic_pointer_cast<UIWindowScene>(scene) == nullptr)
    return;
  const auto application = UIApplication::sharedApplication();
  if (auto appDelegate =
          std::dynamic_pointer_cast<AppDelegate>(application ? application->delegate() : nullptr)) {
    // A missing application, or a delegate of another class, just skips the sharing.
    appDelegate->setWindow(window_);
  }
  // A null window is skipped.
  if (window_)
    window_->setOverrideUserInterfaceStyle(UIUserInterfaceStyleLight);
}

void SceneDelegate::sceneDidBecomeActive(const std::shared_ptr<UIScene>&) {
  // Runs on every activation, not only the first.
  scheduleTrackingPermissionRequest();
}
