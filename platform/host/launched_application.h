#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/bundle_info.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/run_loop.h"
#include "platform/host/launch_options.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_scene.h"

class UIWindow;

namespace platform {

// An application started in this process: the platform's settings applied, the main run loop
// installed, the application and its delegate made from the delegate's class name, and the
// scene of the manifest connected with its window from the storyboard, active. A host then
// shows the window; tests drive it through the headless host.
class LaunchedApplication {
 public:
  // Null, with `error` set to a readable reason, when the application cannot start.
  static std::unique_ptr<LaunchedApplication> launch(const LaunchOptions& options,
                                                     const std::string& delegateClassName,
                                                     std::string& error);
  ~LaunchedApplication();
  LaunchedApplication(const LaunchedApplication&) = delete;
  LaunchedApplication& operator=(const LaunchedApplication&) = delete;

  const std::shared_ptr<UIApplication>& application() const { return application_; }
  const std::shared_ptr<UIWindowScene>& scene() const { return scene_; }
  const std::shared_ptr<UIWindow>& window() const { return window_; }
  const BundleInfo& bundleInfo() const { return info_; }
  RunLoop& runLoop() { return loop_; }
  // The clock that drives the run loop: virtual for the headless host, real for a window.
  VirtualClock* virtualClock() const { return virtualClock_.get(); }

  // The scene's life as the desktop moves the window: each call moves the scene's activation
  // state one step and tells its delegate. Calls that do not change the state do nothing.
  void becomeActive();
  void resignActive();
  void enterBackground();
  void enterForeground();

 private:
  LaunchedApplication(std::shared_ptr<Clock> clock, std::shared_ptr<VirtualClock> virtualClock,
                      BundleInfo info);
  bool connectScene(const std::string& delegateClassName, std::string& error);
  void moveTo(UISceneActivationState state);

  std::shared_ptr<VirtualClock> virtualClock_;
  RunLoop loop_;
  RunLoop::Installation installed_;
  BundleInfo info_;
  std::shared_ptr<UIApplication> application_;
  std::shared_ptr<UIWindowScene> scene_;
  std::shared_ptr<UIWindow> window_;
};

}  // namespace platform
