#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "platform/foundation/ns_object.h"

class NSCoder;
class UIResponder;

namespace platform {

// Classes that the platform makes from their names: the application delegate named by the
// process entry, the scene delegate named by the bundle's scene manifest, and the custom classes
// a storyboard archive names (cells, reusable views, layouts), which it makes from the archive.
class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<UIResponder>()>;
  // Null when the archive cannot be decoded into the class.
  using CoderFactory = std::function<std::shared_ptr<NSObject>(NSCoder& coder)>;

  static void add(std::string name, std::type_index type, Factory factory);
  static void addDecodable(std::string name, std::type_index type, CoderFactory factory);
  static std::string nameOf(std::type_index type);  // "" for a class never registered
  static std::shared_ptr<UIResponder> make(std::string_view name);  // null for an unknown name
  // A new object of the named class decoded from `coder`; null for an unknown name or an archive
  // the class cannot decode.
  static std::shared_ptr<NSObject> makeWithCoder(std::string_view name, NSCoder& coder);

  // Registers `Class` under `name`, made with its default constructor. Registering again
  // replaces the earlier entry, so start-up and tests may both call it.
  template <class Class>
  static void registerClass(std::string name) {
    add(std::move(name), typeid(Class),
        [] { return std::static_pointer_cast<UIResponder>(std::make_shared<Class>()); });
  }
};

}  // namespace platform

template <class T>
std::string NSStringFromClass() {
  return platform::ClassRegistry::nameOf(typeid(T));
}
