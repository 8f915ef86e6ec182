#pragma once

#include <memory>

class UIStoryboard;
namespace platform {
struct StoryboardScene;
}

// What a storyboard hands the controllers it makes: itself and the scene they come from, whose
// builder makes their view when it loads.
class NSCoder {
 public:
  NSCoder(std::shared_ptr<UIStoryboard> storyboard,
          std::shared_ptr<const platform::StoryboardScene> scene)
      : storyboard_(std::move(storyboard)), scene_(std::move(scene)) {}

  const std::shared_ptr<UIStoryboard>& storyboard() const { return storyboard_; }
  const std::shared_ptr<const platform::StoryboardScene>& scene() const { return scene_; }

 private:
  std::shared_ptr<UIStoryboard> storyboard_;
  std::shared_ptr<const platform::StoryboardScene> scene_;
};
