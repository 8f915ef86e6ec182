#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/ns_url.h"
#include "platform/uikit/ui_responder.h"
#include "platform/uikit/ui_scene.h"

class UIApplication;

using UIApplicationLaunchOptions = std::map<std::string, std::string>;
using UIApplicationOpenURLOptions = std::map<std::string, std::string>;

// The application delegate. Every operation is optional.
class UIApplicationDelegate {
 public:
  virtual ~UIApplicationDelegate() = default;
  virtual bool didFinishLaunchingWithOptions(const std::shared_ptr<UIApplication>& /*application*/,
                                             const std::optional<UIApplicationLaunchOptions>&) {
    return true;
  }
  // The platform's default: a configuration with the name "Default Configuration".
  virtual std::shared_ptr<UISceneConfiguration> configurationForConnectingSceneSession(
      const std::shared_ptr<UIApplication>& application,
      const std::shared_ptr<UISceneSession>& session, const UISceneConnectionOptions& options);
  virtual void didDiscardSceneSessions(const std::shared_ptr<UIApplication>& /*application*/,
                                       const std::set<std::shared_ptr<UISceneSession>>&) {}
};

class UIApplication : public UIResponder {
 public:
  // The running application, or null before launch.
  static std::shared_ptr<UIApplication> sharedApplication();
  static void setSharedApplication(std::shared_ptr<UIApplication> application);

  // The platform keeps the delegate for the life of the application.
  std::shared_ptr<UIApplicationDelegate> delegate() const { return delegate_; }
  void setDelegate(std::shared_ptr<UIApplicationDelegate> d) { delegate_ = std::move(d); }

  // The connected scenes, an unordered collection as on the phone.
  const std::vector<std::shared_ptr<UIScene>>& connectedScenes() const { return scenes_; }
  void addConnectedScene(std::shared_ptr<UIScene> scene) { scenes_.push_back(std::move(scene)); }
  void removeConnectedScene(const std::shared_ptr<UIScene>& scene);

  // Hands the URL to the desktop's URL handler. The completion, if any, runs on the main queue
  // with whether the handler took it.
  void openURL(const std::shared_ptr<NSURL>& url, const UIApplicationOpenURLOptions& options,
               std::function<void(bool)> completion);

 private:
  std::shared_ptr<UIApplicationDelegate> delegate_;
  std::vector<std::shared_ptr<UIScene>> scenes_;
};

namespace platform {

// Who opens URLs: the desktop's handler by default; tests put in a recorder. An opener calls
// `done` once, from any thread, with whether the URL was taken.
using URLOpener = std::function<void(const std::string& url, std::function<void(bool)> done)>;
void setURLOpener(URLOpener opener);
// Starts `xdg-open <url>` with an argument vector (never through a shell) and reports, from a
// thread of its own, whether it succeeded. A failure is reported as a diagnostic.
void openWithDesktopHandler(const std::string& url, std::function<void(bool)> done);

}  // namespace platform
