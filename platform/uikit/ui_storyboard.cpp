/*
 * Holds every storyboard's scenes in one process-wide registry under a mutex, keyed by storyboard
 * name and then by identifier. UIStoryboard only names a registered storyboard. Each instantiate
 * call looks the scene up again, wraps it with the storyboard in an NSCoder and lets the scene's
 * makeController build a fresh controller. navigationScene makes a scene whose controller
 * instantiates its root through that same storyboard.
 */
#include "platform/uikit/ui_storyboard.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

#include "platform/foundation/ns_log.h"
#include "platform/uikit/ui_navigation_controller.h"

namespace platform {
namespace {

struct Storyboard {
  // Scenes are held as shared const pointers, so a scene already found stays alive even if a later
  // add replaces it in the map.
  std::map<std::string, std::shared_ptr<const StoryboardScene>> scenes;
  // Empty until a scene is added as initial; the last such add wins.
  std::optional<std::string> initial;
};

// Filled once at start-up by the application's resources, read afterwards.
struct Registry {
  std::mutex mutex;
  std::map<std::string, Storyboard> storyboards;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

void StoryboardRegistry::add(const std::string& storyboard, const std::string& identifier,
                             StoryboardScene scene, SceneEntry entry) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // operator[] creates the storyboard on its first scene, which is what makes hasStoryboard true
  // for it.
  Storyboard& board = r.storyboards[storyboard];
  board.scenes[identifier] = std::make_shared<const StoryboardScene>(std::move(scene));
  if (entry == SceneEntry::initial)
    board.initial = identifier;
}

std::shared_ptr<const StoryboardScene> StoryboardRegistry::find(const std::string& storyboard,
                                                                const std::string& identifier) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto board = r.storyboards.find(storyboard);
  if (board == r.storyboards.end())
    return nullptr;
  auto scene = board->second.scenes.find(identifier);
  return scene == board->second.scenes.end() ? nullptr : scene->second;
}

std::optional<std::string> StoryboardRegistry::initialIdentifier(const std::string& storyboard) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto board = r.storyboards.find(storyboard);
  return board == r.storyboards.end() ? std::nullopt : board->second.initial;
}

bool StoryboardRegistry::hasStoryboard(const std::string& storyboard) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.storyboards.count(storyboard) != 0;
}

StoryboardScene navigationScene(std::string rootIdentifier) {
  // The root identifier is moved into the lambda, so each navigation controller made from this
  // scene instantiates its own new root.
  return {[rootIdentifier =
               std::move(rootIdentifier)](NSCoder& coder) -> std::shared_ptr<UIViewController> {
            auto root = coder.storyboard()->instantiateViewControllerWithIdentifier(rootIdentifier);
            // A missing root scene has already logged its diagnostic, and the navigation
            // controller is then not made either.
            if (!root)
              return nullptr;
            return std::make_shared<UINavigationController>(coder, std::move(root));
          },
          nullptr};
}

}  // namespace platform

std::shared_ptr<UIStoryboard> UIStoryboard::storyboardWithName(const std::string& name, NSBundle*) {
  if (!platform::StoryboardRegistry::hasStoryboard(name)) {
    NSLog("Could not find a storyboard named '%s'.", name.c_str());
    return nullptr;
  }
  return std::make_shared<UIStoryboard>(name);
}

std::shared_ptr<UIViewController> UIStoryboard::instantiateInitialViewController() {
  const auto identifier = platform::StoryboardRegistry::initialIdentifier(name_);
  if (!identifier) {
    NSLog("Storyboard '%s' has no initial view controller.", name_.c_str());
    return nullptr;
  }
  return instantiateViewControllerWithIdentifier(*identifier);
}

std::shared_ptr<UIViewController> UIStoryboard::instantiateViewControllerWithIdentifier(
    const std::string& identifier) {
  auto scene = platform::StoryboardRegistry::find(name_, identifier);
  if (!scene) {
    NSLog("Storyboard '%s' doesn't contain a view controller with identifier '%s'.", name_.c_str(),
          identifier.c_str());
    return nullptr;
  }
  // The coder carries the storyboard and the scene, which lets navigationScene reach back into
  // this storyboard; shared_from_this needs the storyboard to be owned by a shared_ptr, as
  // storyboardWithName makes it.
  NSCoder coder(shared_from_this(), scene);
  return scene->makeController(coder);
}
