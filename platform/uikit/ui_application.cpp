/*
 * Keeps the process-wide application and URL opener in one environment part guarded by a mutex,
 * and opens URLs. openURL copies the current opener under the lock and calls it after releasing
 * it, wrapping the completion so that any completion runs on the main queue. The default opener
 * spawns xdg-open directly and waits for it on a detached thread, so the caller does not block on
 * the handler.
 */
#include "platform/uikit/ui_application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/foundation/diagnostics.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/platform_environment.h"

// The process environment, passed unchanged to the spawned handler.
extern char** environ;

namespace {

struct Shared {
  std::mutex mutex;
  std::shared_ptr<UIApplication> application;
  platform::URLOpener urlOpener = platform::openWithDesktopHandler;
};

Shared& shared() {
  return platform::Environment::current().part<Shared>();
}

}  // namespace

std::shared_ptr<UISceneConfiguration> UIApplicationDelegate::configurationForConnectingSceneSession(
    const std::shared_ptr<UIApplication>&, const std::shared_ptr<UISceneSession>& session,
    const UISceneConnectionOptions&) {
  // Only the name is fixed; the role is taken from the connecting session.
  return std::make_shared<UISceneConfiguration>("Default Configuration", session->role());
}

std::shared_ptr<UIApplication> UIApplication::sharedApplication() {
  Shared& s = shared();
  std::lock_guard lock(s.mutex);
  return s.application;
}

void UIApplication::setSharedApplication(std::shared_ptr<UIApplication> application) {
  Shared& s = shared();
  std::lock_guard lock(s.mutex);
  s.application = std::move(application);
}

void UIApplication::removeConnectedScene(const std::shared_ptr<UIScene>& scene) {
  // Erase-remove drops every entry equal to this pointer; a scene that is not present changes
  // nothing.
  scenes_.erase(std::remove(scenes_.begin(), scenes_.end(), scene), scenes_.end());
}

void UIApplication::openURL(const std::shared_ptr<NSURL>& url, const UIApplicationOpenURLOptions&,
                            std::function<void(bool)> completion) {
  auto finish = [completion = std::move(completion)](bool opened) {
    if (completion) {
      dispatch_async(dispatch_get_main_queue(), [completion, opened] { completion(opened); });
    }
  };
  if (url == nullptr) {
    finish(false);
    return;
  }
  platform::URLOpener opener;
  {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    // The opener is copied under the lock and called after release, so an opener that takes long
    // or calls setURLOpener does not block on this mutex.
    opener = s.urlOpener;
  }
  opener(url->absoluteString(), std::move(finish));
}

namespace platform {

void setURLOpener(URLOpener opener) {
  Shared& s = shared();
  std::lock_guard lock(s.mutex);
  // An empty opener restores the desktop default, so openURL does not call an empty function.
  s.urlOpener = opener ? std::move(opener) : URLOpener(openWithDesktopHandler);
}

void openWithDesktopHandler(const std::string& url, std::function<void(bool)> done) {
  std::string program = "xdg-open";
  std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = 0;
  const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    report("Cannot open " + url + ": xdg-open could not be started (" + std::strerror(error) +
           ").");
    done(false);
    return;
  }
  // The handler may take its time (it can start a browser); the main thread does not wait.
  std::thread([child, url, done = std::move(done)] {
    int status = 0;
    // The wait is retried while a signal interrupts it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The URL counts as taken only when xdg-open exited normally with status 0; a nonzero exit or
    // death by signal counts as not opened.
    const bool opened = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!opened)
      report("The desktop found no handler that opened " + url + ".");
    done(opened);
  }).detach();
}

}  // namespace platform
