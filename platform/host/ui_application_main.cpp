#include "platform/host/ui_application_main.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#include "platform/foundation/diagnostics.h"
#include "platform/foundation/ns_bundle.h"
#include "platform/foundation/platform_environment.h"
#include "platform/host/headless_host.h"
#include "platform/host/headless_tour.h"
#include "platform/host/launched_application.h"
#include "platform/host/sdl_host.h"
#include "platform/tracking/at_tracking_manager.h"

namespace {

std::filesystem::path newTourFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/quotes-tour.XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr)
    return std::filesystem::current_path() / "quotes-tour";
  return pattern;
}

int runHeadless(platform::LaunchedApplication& launched, const platform::LaunchOptions& options) {
  platform::HeadlessHost host(launched.runLoop(), *launched.virtualClock(), launched.window());
  const auto folder = options.tourFolder ? *options.tourFolder : newTourFolder();
  return platform::runTour(
      host, std::filesystem::path(NSBundle::mainBundle()->bundlePath()) / "tour.json", folder);
}

// The exit status; nothing, with the reason in `error`, when no window can be opened.
std::optional<int> runInWindow(platform::LaunchedApplication& launched, std::string& error) {
  const std::string title =
      launched.bundleInfo().name().empty() ? std::string("Quotes") : launched.bundleInfo().name();
  auto host = platform::SdlHost::open(launched.runLoop(), launched.window(), title, error);
  if (!host)
    return std::nullopt;
  host->setLifecycleHandler([&launched](platform::WindowLifecycle change) {
    switch (change) {
      case platform::WindowLifecycle::focusGained:
        launched.enterForeground();
        launched.becomeActive();
        break;
      case platform::WindowLifecycle::focusLost:
        launched.resignActive();
        break;
      case platform::WindowLifecycle::minimized:
        launched.enterBackground();
        break;
      case platform::WindowLifecycle::restored:
        launched.enterForeground();
        break;
    }
  });
  return host->run();
}

// Every answer the application asked for is complete before the process goes on to exit.
int finished(int status) {
  platform::finishTrackingAnswers();
  return status;
}

}  // namespace

int UIApplicationMain(int argc, char* argv[], std::optional<std::string> principalClassName,
                      std::optional<std::string> delegateClassName) {
  // The program's shared state (application, screen, bundle, defaults, services) for its run.
  platform::ScopedEnvironment environment;
  std::vector<std::string> arguments(argv, argv + argc);
  std::string error;
  auto options = platform::LaunchOptions::parse(arguments, error);
  // A mistyped option stops the start with one line, rather than starting with defaults.
  constexpr const char* helpHint = " (quotes --help lists the options)";
  if (!options) {
    platform::report(error + helpHint);
    return 2;
  }
  if (options->help) {
    std::cout << platform::LaunchOptions::usage();
    return 0;
  }
  // The application takes no options of its own: whatever is left is a mistake.
  if (arguments.size() > 1) {
    platform::report("Unknown option \"" + arguments[1] + '"' + helpHint);
    return 2;
  }
  if (principalClassName || !delegateClassName) {
    platform::report("The application needs a delegate class and no principal class.");
    return 1;
  }
  if (options->host == platform::HostKind::window) {
    // Without a display the window cannot open: the application then starts again, headless.
    auto launched = platform::LaunchedApplication::launch(*options, *delegateClassName, error);
    if (!launched) {
      platform::report("Cannot start: " + error);
      return 1;
    }
    if (const auto status = runInWindow(*launched, error))
      return finished(*status);
    if (options->hostChosen) {
      platform::report("--host=window: no window can be opened: " + error);
      return finished(1);
    }
    platform::report("No window could be opened (" + error +
                     "); running the headless tour instead.");
    options->host = platform::HostKind::headless;
  }
  auto launched = platform::LaunchedApplication::launch(*options, *delegateClassName, error);
  if (!launched) {
    platform::report("Cannot start: " + error);
    return 1;
  }
  return finished(runHeadless(*launched, *options));
}
