#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/uikit/ns_coder.h"
#include "platform/uikit/ui_view_controller.h"

class NSBundle;

// Storyboards are code: each scene is registered under its storyboard's name and its identifier.
class UIStoryboard : public std::enable_shared_from_this<UIStoryboard> {
 public:
  explicit UIStoryboard(std::string name) : name_(std::move(name)) {}

  // The storyboard of that name, or null (with one diagnostic line) when none is registered. The
  // bundle is the main bundle whatever is passed: scenes are compiled in.
  static std::shared_ptr<UIStoryboard> storyboardWithName(const std::string& name,
                                                          NSBundle* bundle);

  const std::string& name() const { return name_; }
  // A new controller of the storyboard's initial scene, or null (with one diagnostic line).
  std::shared_ptr<UIViewController> instantiateInitialViewController();
  // A new controller of the scene, or null (with one diagnostic line) when there is no such scene.
  std::shared_ptr<UIViewController> instantiateViewControllerWithIdentifier(
      const std::string& identifier);

 private:
  std::string name_;
};

namespace platform {

// One scene: how its controller is made (through its NSCoder constructor) and how its view tree
// is built when the controller loads its view. The builder makes the views, connects the
// controller's outlets and wires its actions, and returns the root view.
struct StoryboardScene {
  std::function<std::shared_ptr<UIViewController>(NSCoder& coder)> makeController;
  // Null for a controller that makes its own view (a navigation controller).
  std::function<std::shared_ptr<UIView>(UIViewController& controller)> buildView;
};

// A scene whose controller is a `Controller` made with `Controller(NSCoder&)`, and whose view
// `buildView` builds for it.
template <class Controller>
StoryboardScene scene(std::function<std::shared_ptr<UIView>(Controller&)> buildView) {
  return {[](NSCoder& coder) -> std::shared_ptr<UIViewController> {
            return std::make_shared<Controller>(coder);
          },
          [buildView = std::move(buildView)](UIViewController& controller) {
            return buildView(dynamic_cast<Controller&>(controller));
          }};
}

// A navigation controller whose root is a new controller of the scene `rootIdentifier` in the
// same storyboard.
StoryboardScene navigationScene(std::string rootIdentifier);

enum class SceneEntry { plain, initial };

// The scenes of every storyboard, registered by the application's resources at start-up.
class StoryboardRegistry {
 public:
  // A later registration under the same names replaces the earlier one.
  static void add(const std::string& storyboard, const std::string& identifier,
                  StoryboardScene scene, SceneEntry entry = SceneEntry::plain);
  static std::shared_ptr<const StoryboardScene> find(const std::string& storyboard,
                                                     const std::string& identifier);
  static std::optional<std::string> initialIdentifier(const std::string& storyboard);
  static bool hasStoryboard(const std::string& storyboard);
};

}  // namespace platform
