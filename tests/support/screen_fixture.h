#pragma once

#include <memory>
#include <string>

#include "platform/foundation/clock.h"
#include "platform/foundation/run_loop.h"
#include "platform/host/headless_host.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_storyboard.h"
#include "platform/uikit/ui_window.h"
#include "resources/storyboard/main_storyboard.h"
#include "tests/support/app_registration.h"
#include "tests/support/test_environment.h"

// The main storyboard's screens on a screen of `size` points at `scale`, with user defaults of
// their own and a headless host on a virtual clock. show() puts a controller at the root of a
// navigation controller in a visible window.
struct ScreenFixture {
  explicit ScreenFixture(CGSize size = CGSizeMake(375, 812), CGFloat scale = 1)
      : window(makeWindow(size, scale)) {}

  static std::shared_ptr<UIWindow> makeWindow(CGSize size, CGFloat scale) {
    platform::configureMainScreen(size, scale);
    auto window = std::make_shared<UIWindow>();
    window->makeKeyAndVisible();
    return window;
  }

  template <class Controller>
  std::shared_ptr<Controller> instantiate(const std::string& identifier) {
    return std::dynamic_pointer_cast<Controller>(
        storyboard->instantiateViewControllerWithIdentifier(identifier));
  }

  void show(const std::shared_ptr<UIViewController>& root) {
    navigation = std::make_shared<UINavigationController>(root);
    window->setRootViewController(navigation);
    host.advance(0.1);
  }

  testing_support::AppRegistration registration;
  testing_support::TestEnvironment environment;
  std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
  platform::RunLoop loop{clock};
  platform::RunLoop::Installation installed{loop};
  std::shared_ptr<UIWindow> window;
  platform::HeadlessHost host{loop, *clock, window};
  std::shared_ptr<UIStoryboard> storyboard =
      UIStoryboard::storyboardWithName(kMainStoryboard, nullptr);
  std::shared_ptr<UINavigationController> navigation;
};
