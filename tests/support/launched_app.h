#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/app_delegate.h"
#include "platform/foundation/ns_class_registry.h"
#include "platform/host/headless_host.h"
#include "platform/host/launched_application.h"
#include "tests/support/app_registration.h"
#include "tests/support/test_environment.h"

namespace testing_support {

// The real application launched headless from the assembled bundle (its manifest, storyboard,
// pictures and fonts), in a platform environment of its own, driven through the headless host.
// `prepare` runs in that environment before the launch (to put a recording service in place).
struct LaunchedApp {
  AppRegistration registration;

  explicit LaunchedApp(CGSize device = {375, 812}, CGFloat scale = 1,
                       const std::function<void()>& prepare = nullptr) {
    if (prepare)
      prepare();
    platform::LaunchOptions options;
    options.host = platform::HostKind::headless;
    options.deviceSize = device;
    options.scale = scale;
    if (const char* bundle = std::getenv("QUOTES_BUNDLE"))
      options.bundle = bundle;
    std::string error;
    launched =
        platform::LaunchedApplication::launch(options, NSStringFromClass<AppDelegate>(), error);
    if (!launched) {
      ADD_FAILURE() << "cannot launch: " << error;
      return;
    }
    host = std::make_unique<platform::HeadlessHost>(launched->runLoop(), *launched->virtualClock(),
                                                    launched->window());
    host->advance(0.5);
  }

  TestEnvironment environment;
  std::unique_ptr<platform::LaunchedApplication> launched;
  std::unique_ptr<platform::HeadlessHost> host;
};

}  // namespace testing_support
