/*
 * Launches the app through the LaunchedApp harness and checks what the launch wires up. The scene
 * delegate and app delegate share one light-style window, whose root is a navigation controller
 * with the home screen on top. Other tests tap Get Started and read the open count from user
 * defaults. One test moves the scene through background, foreground and activation on virtual time
 * to see when tracking is asked. Two tests connect extra scenes by hand to see which of them take
 * over the shared window. The last test calls the app delegate directly, with no launch at all.
 */
#include <gtest/gtest.h>

#include "app/app_delegate.h"
#include "app/scene_delegate.h"
#include "platform/foundation/run_loop.h"
#include "platform/tracking/at_tracking_manager.h"
#include "platform/uikit/ui_navigation_bar.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_window.h"
#include "review/app_opened_count.h"
#include "screens/home_view_controller.h"
#include "tests/support/launched_app.h"

namespace {

using testing_support::LaunchedApp;

// Casts the launched application's delegate to AppDelegate. The cast yields null for any other
// delegate type, so callers that dereference it rely on the launch having installed an
// AppDelegate.
std::shared_ptr<AppDelegate> appDelegate(const LaunchedApp& app) {
  return std::dynamic_pointer_cast<AppDelegate>(app.launched->application()->delegate());
}

TEST(AppLaunch, ConnectsTheManifestSceneWithTheStoryboardWindowInTheLightStyle) {
  LaunchedApp app;
  ASSERT_TRUE(app.launched);
  const auto window = app.launched->window();
  const auto sceneDelegate =
      std::dynamic_pointer_cast<SceneDelegate>(app.launched->scene()->delegate());
  ASSERT_TRUE(sceneDelegate);
  EXPECT_EQ(sceneDelegate->window(), window);
  EXPECT_EQ(appDelegate(app)->window(), window) << "the scene shares its window";
  EXPECT_EQ(window->overrideUserInterfaceStyle(), UIUserInterfaceStyleLight);
  EXPECT_EQ(app.launched->scene()->session()->configuration()->name(), "Default Configuration");

  const auto navigation =
      std::dynamic_pointer_cast<UINavigationController>(window->rootViewController());
  ASSERT_TRUE(navigation);
  const auto home = std::dynamic_pointer_cast<HomeViewController>(navigation->topViewController());
  ASSERT_TRUE(home);
  // A hidden navigation bar, a light-content status bar and the image picker's delegate being this
  // exact home instance are all part of the launched state.
  EXPECT_TRUE(navigation->navigationBar()->isHidden());
  EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyleLightContent);
  EXPECT_EQ(imagePicker()->delegate(), home);
}

TEST(AppLaunch, GetStartedCountsEveryTap) {
  LaunchedApp app;
  ASSERT_TRUE(app.launched);
  // Two rounds: the stored count must read 1 after the first tap and 2 after the second, so each
  // tap adds one rather than setting a fixed value.
  for (std::int64_t taps = 1; taps <= 2; ++taps) {
    ASSERT_TRUE(app.host->tap("getStarted"));
    // One second of virtual time lets whatever the tap scheduled run before the count is read.
    app.host->advance(1.0);
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->valueForKey(kAppOpenedCountKey),
              std::optional<NSDefaultsValue>(taps));
    // Back home for the next tap, whatever Get Started showed.
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(
        app.launched->window()->rootViewController());
    // Popping without animation puts home back on top at once; the half second after it lets the
    // pop settle before the next tap looks for the button.
    navigation->popViewControllerAnimated(false);
    app.host->advance(0.5);
  }
}

// Each activation schedules one tracking request, 0.2 s after itself.
TEST(AppLaunch, EveryActivationAsksForTrackingAFifthOfASecondLater) {
  std::vector<double> asked;
  // The launch activates the scene once, at time 0.
  LaunchedApp app({375, 812}, 1, [&] {
    // Installed through the constructor's hook so that the launch's own request, due at 0.2, is
    // already recorded.
    platform::setTrackingAuthorizationService([&](ATTrackingManager::CompletionHandler) {
      asked.push_back(platform::RunLoop::main()->now());
    });
  });
  ASSERT_TRUE(app.launched);
  app.launched->enterBackground();
  app.host->advance(0.7);
  app.launched->enterForeground();
  app.launched->becomeActive();  // at 1.2
  app.host->advance(0.1);
  app.launched->resignActive();
  app.launched->becomeActive();  // at 1.3
  app.host->advance(1.0);
  // Three requests: 0 + 0.2 from the launch, then 1.2 + 0.2 and 1.3 + 0.2. Resigning just before
  // 1.3 does not cancel the one due at 1.4, and entering the background or foreground adds none.
  ASSERT_EQ(asked.size(), 3u);
  const double expected[] = {0.2, 1.4, 1.5};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(asked[i], expected[i], 1.0 / 60 + 1e-9) << i;
}

TEST(SceneDelegate, ANonWindowSceneChangesNothing) {
  LaunchedApp app;
  ASSERT_TRUE(app.launched);
  const auto window = appDelegate(app)->window();
  auto other = std::make_shared<SceneDelegate>();
  other->setWindow(std::make_shared<UIWindow>());
  // A plain UIScene, not a UIWindowScene: connecting it must leave the app delegate's window in
  // place and the new window unstyled.
  other->willConnectToSession(std::make_shared<UIScene>(std::make_shared<UISceneSession>(
                                  UIWindowSceneSessionRoleApplication)),
                              nullptr, {});
  EXPECT_EQ(appDelegate(app)->window(), window);
  EXPECT_EQ(other->window()->overrideUserInterfaceStyle(), UIUserInterfaceStyleUnspecified);
}

TEST(SceneDelegate, ASecondWindowSceneTakesOverTheSharedWindow) {
  LaunchedApp app;
  ASSERT_TRUE(app.launched);
  const auto first = appDelegate(app)->window();
  auto second = std::make_shared<SceneDelegate>();
  second->setWindow(std::make_shared<UIWindow>());
  // A UIWindowScene this time, so its window replaces the app delegate's window and is styled
  // light; the first window keeps the light style it already had.
  second->willConnectToSession(std::make_shared<UIWindowScene>(std::make_shared<UISceneSession>(
                                   UIWindowSceneSessionRoleApplication)),
                               nullptr, {});
  EXPECT_EQ(appDelegate(app)->window(), second->window());
  EXPECT_EQ(second->window()->overrideUserInterfaceStyle(), UIUserInterfaceStyleLight);
  EXPECT_EQ(first->overrideUserInterfaceStyle(), UIUserInterfaceStyleLight);
}

TEST(AppDelegate, FinishesLaunchingAndNamesTheDefaultConfigurationForAnyRole) {
  auto delegate = std::make_shared<AppDelegate>();
  // Both calls return true, whether or not launch options are given.
  EXPECT_TRUE(delegate->didFinishLaunchingWithOptions(nullptr, std::nullopt));
  EXPECT_TRUE(
      delegate->didFinishLaunchingWithOptions(nullptr, UIApplicationLaunchOptions{{"k", "v"}}));
  // Any role, the standard one or a made-up one, gets a configuration named Default Configuration
  // that keeps the session's own role.
  for (const std::string& role :
       {UIWindowSceneSessionRoleApplication, std::string("SecondScreenRole")}) {
    const auto configuration = delegate->configurationForConnectingSceneSession(
        nullptr, std::make_shared<UISceneSession>(role), {});
    EXPECT_EQ(configuration->name(), "Default Configuration");
    EXPECT_EQ(configuration->role(), role);
  }
}

}  // namespace
