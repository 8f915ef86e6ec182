#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/coregraphics/cg_geometry.h"
#include "platform/foundation/ns_class_registry.h"
#include "platform/uikit/ui_edge_insets.h"

class UIStoryboard;
namespace platform {
struct StoryboardScene;
}

// What a storyboard hands the objects it makes from its archive: the storyboard and the scene
// they come from (a controller's scene builds its view when it loads), and the values archived
// for the object, read by key. A key that is not there reads as zero or empty, as on the phone;
// a value of another type than the one asked for is a decoding failure, which the coder keeps
// (the first one) and which makes the object being decoded come out as none.
class NSCoder {
 public:
  using Value = std::variant<bool, long, double, std::string, CGSize, CGRect, UIEdgeInsets>;
  using Values = std::map<std::string, Value, std::less<>>;

  NSCoder(std::shared_ptr<UIStoryboard> storyboard,
          std::shared_ptr<const platform::StoryboardScene> scene, Values values = {})
      : storyboard_(std::move(storyboard)), scene_(std::move(scene)), values_(std::move(values)) {}
  explicit NSCoder(Values values) : values_(std::move(values)) {}

  const std::shared_ptr<UIStoryboard>& storyboard() const { return storyboard_; }
  const std::shared_ptr<const platform::StoryboardScene>& scene() const { return scene_; }

  bool containsValueForKey(std::string_view key) const { return values_.contains(key); }
  bool decodeBoolForKey(std::string_view key);
  // Whole numbers read as integers; doubles read whole numbers too.
  long decodeIntegerForKey(std::string_view key);
  double decodeDoubleForKey(std::string_view key);
  std::optional<std::string> decodeStringForKey(std::string_view key);
  CGSize decodeCGSizeForKey(std::string_view key);
  CGRect decodeCGRectForKey(std::string_view key);
  UIEdgeInsets decodeUIEdgeInsetsForKey(std::string_view key);

  // The first decoding failure, described.
  const std::optional<std::string>& error() const { return error_; }
  void failWithError(std::string description);

 private:
  template <class T>
  std::optional<T> decode(std::string_view key, const char* typeName);

  std::shared_ptr<UIStoryboard> storyboard_;
  std::shared_ptr<const platform::StoryboardScene> scene_;
  Values values_;
  std::optional<std::string> error_;
};

namespace platform {

// `initWithCoder:` of a class made from `T(NSCoder&)`: the new object, or none when the archive
// failed to decode, before or while it was made.
template <class T>
std::shared_ptr<T> makeWithCoder(NSCoder& coder) {
  if (coder.error())
    return nullptr;
  auto object = std::make_shared<T>(coder);
  return coder.error() ? nullptr : object;
}

}  // namespace platform

namespace platform {

// Registers `Class` under `name` as a class a storyboard archive can name, made through its
// NSCoder constructor. Registering again replaces the earlier entry.
template <class Class>
void registerDecodableClass(std::string name) {
  ClassRegistry::addDecodable(
      std::move(name), typeid(Class),
      [](NSCoder& coder) -> std::shared_ptr<NSObject> { return makeWithCoder<Class>(coder); });
}

}  // namespace platform
