/*
 * Starts the application in this process and then drives its scene's activation state. launch
 * applies the options to process-wide platform state: main bundle path, screen, system version,
 * tracking answer and user defaults. It then loads Info.json, picks a VirtualClock for the
 * headless host or a SteadyClock otherwise, and constructs the object; its installed_ member is
 * built from loop_. connectScene then creates the application, delegate, scene, window and root
 * controller in a fixed order and brings the scene to foreground-active. The four lifecycle
 * methods each move the state at most one step and return early when the current state does not
 * allow that step.
 */
#include "platform/host/launched_application.h"

#include "platform/foundation/ns_bundle.h"
#include "platform/foundation/ns_class_registry.h"
#include "platform/foundation/ns_process_info.h"
#include "platform/foundation/ns_user_defaults.h"
#include "platform/tracking/at_tracking_manager.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_storyboard.h"
#include "platform/uikit/ui_window.h"

namespace platform {

// Members initialise in declaration order, so loop_ exists before installed_ is built from it.
// virtualClock_ is null for a window host; otherwise it holds the same clock as loop_.
LaunchedApplication::LaunchedApplication(std::shared_ptr<Clock> clock,
                                         std::shared_ptr<VirtualClock> virtualClock,
                                         BundleInfo info)
    : virtualClock_(std::move(virtualClock)),
      loop_(std::move(clock)),
      installed_(loop_),
      info_(std::move(info)) {}

// Clears the shared application only while it is still this one, so one that has since replaced it
// is left alone.
LaunchedApplication::~LaunchedApplication() {
  if (UIApplication::sharedApplication() == application_) {
    UIApplication::setSharedApplication(nullptr);
  }
}

std::unique_ptr<LaunchedApplication> LaunchedApplication::launch(
    const LaunchOptions& options, const std::string& delegateClassName, std::string& error) {
  // The path must be set before mainBundle() is read on the next line, so --bundle decides where
  // Info.json is looked for.
  if (options.bundle)
    setMainBundlePath(options.bundle->string());
  const std::filesystem::path bundle = NSBundle::mainBundle()->bundlePath();
  auto info = BundleInfo::load(bundle / "Info.json", error);
  if (!info)
    return nullptr;

  configureMainScreen(options.deviceSize, options.scale);
  NSProcessInfo::processInfo().setOperatingSystemVersion(options.systemVersion);
  setTrackingAuthorizationStatus(options.trackingStatus);
  if (options.configFolder) {
    NSUserDefaults::setStandardUserDefaults(
        std::make_shared<NSUserDefaults>(*options.configFolder / "quotes" / "defaults.json"));
  }

  std::shared_ptr<VirtualClock> virtualClock;
  std::shared_ptr<Clock> clock;
  // The headless host's VirtualClock is held twice: once as the loop's Clock and once as
  // virtualClock_, which virtualClock() returns.
  if (options.host == HostKind::headless) {
    virtualClock = std::make_shared<VirtualClock>();
    clock = virtualClock;
  } else {
    clock = std::make_shared<SteadyClock>();
  }
  std::unique_ptr<LaunchedApplication> launched(
      new LaunchedApplication(std::move(clock), std::move(virtualClock), std::move(*info)));
  // On failure the object is destroyed here, and its destructor clears the shared application that
  // connectScene had set.
  if (!launched->connectScene(delegateClassName, error))
    return nullptr;
  return launched;
}

bool LaunchedApplication::connectScene(const std::string& delegateClassName, std::string& error) {
  application_ = std::make_shared<UIApplication>();
  // The shared application is set before the delegate's launching callback runs.
  UIApplication::setSharedApplication(application_);
  auto delegate =
      std::dynamic_pointer_cast<UIApplicationDelegate>(ClassRegistry::make(delegateClassName));
  if (!delegate) {
    error = "there is no application delegate class named \"" + delegateClassName + "\"";
    return false;
  }
  application_->setDelegate(delegate);
  delegate->didFinishLaunchingWithOptions(application_, std::nullopt);

  auto session = std::make_shared<UISceneSession>(UIWindowSceneSessionRoleApplication);
  auto configuration = delegate->configurationForConnectingSceneSession(application_, session, {});
  // The manifest entry is found by the name and role the delegate's configuration returns. A null
  // configuration or an unknown name fails with a message naming the role.
  const SceneManifestEntry* entry =
      configuration ? info_.findScene(configuration->name(), configuration->role()) : nullptr;
  if (entry == nullptr) {
    error = "the bundle manifest has no scene configuration named \"" +
            (configuration ? configuration->name() : std::string()) + "\" for the role " +
            session->role();
    return false;
  }
  // The manifest's delegate class and storyboard replace whatever the configuration held.
  configuration->setDelegateClass(entry->delegateClass);
  configuration->setStoryboardName(entry->storyboard);
  session->setConfiguration(configuration);

  scene_ = std::make_shared<UIWindowScene>(session);
  session->setScene(scene_);
  auto sceneDelegate =
      std::dynamic_pointer_cast<UISceneDelegate>(ClassRegistry::make(entry->delegateClass));
  if (!sceneDelegate) {
    error = "there is no scene delegate class named \"" + entry->delegateClass + "\"";
    return false;
  }
  scene_->setDelegate(sceneDelegate);

  const auto storyboard = UIStoryboard::storyboardWithName(entry->storyboard, nullptr);
  const auto root = storyboard ? storyboard->instantiateInitialViewController() : nullptr;
  if (!root) {
    error = "the storyboard \"" + entry->storyboard + "\" has no initial scene";
    return false;
  }
  window_ = std::make_shared<UIWindow>(UIScreen::mainScreen()->bounds());
  window_->setWindowScene(scene_);
  window_->setRootViewController(root);
  scene_->addWindow(window_);
  if (auto windowSceneDelegate = std::dynamic_pointer_cast<UIWindowSceneDelegate>(sceneDelegate)) {
    windowSceneDelegate->setWindow(window_);
  }

  application_->addConnectedScene(scene_);
  // The scene delegate is told of the connection only after the window has a root controller,
  // belongs to the scene and has been handed to a window-scene delegate.
  sceneDelegate->willConnectToSession(scene_, session, UISceneConnectionOptions{});
  window_->makeKeyAndVisible();
  // From an unattached or background state, these two calls reach foregroundActive, telling the
  // delegate willEnterForeground and then didBecomeActive.
  enterForeground();
  becomeActive();
  return true;
}

void LaunchedApplication::moveTo(UISceneActivationState state) {
  // The new state is set before the delegate is told. No callback is made for foregroundInactive
  // or unattached here; resignActive and enterForeground make their own calls before moving.
  scene_->setActivationState(state);
  const auto delegate = scene_->delegate();
  if (!delegate)
    return;
  switch (state) {
    case UISceneActivationState::foregroundActive:
      delegate->sceneDidBecomeActive(scene_);
      break;
    case UISceneActivationState::background:
      delegate->sceneDidEnterBackground(scene_);
      break;
    case UISceneActivationState::foregroundInactive:
    case UISceneActivationState::unattached:
      break;
  }
}

void LaunchedApplication::becomeActive() {
  if (scene_->activationState() != UISceneActivationState::foregroundInactive)
    return;
  moveTo(UISceneActivationState::foregroundActive);
}

void LaunchedApplication::resignActive() {
  if (scene_->activationState() != UISceneActivationState::foregroundActive)
    return;
  if (const auto delegate = scene_->delegate())
    delegate->sceneWillResignActive(scene_);
  moveTo(UISceneActivationState::foregroundInactive);
}

void LaunchedApplication::enterBackground() {
  // From foregroundActive the scene passes through foregroundInactive: the delegate gets
  // willResignActive and then didEnterBackground. From background or unattached nothing happens.
  resignActive();
  if (scene_->activationState() != UISceneActivationState::foregroundInactive)
    return;
  moveTo(UISceneActivationState::background);
}

void LaunchedApplication::enterForeground() {
  const auto state = scene_->activationState();
  // Both a background scene and one never attached may come to the foreground; an active or
  // inactive scene is left as it is.
  if (state != UISceneActivationState::background && state != UISceneActivationState::unattached) {
    return;
  }
  if (const auto delegate = scene_->delegate())
    delegate->sceneWillEnterForeground(scene_);
  moveTo(UISceneActivationState::foregroundInactive);
}

}  // namespace platform
