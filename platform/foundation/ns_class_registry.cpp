#include "platform/foundation/ns_class_registry.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace platform {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, ClassRegistry::Factory, std::less<>> factories;
  std::unordered_map<std::type_index, std::string> names;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

void ClassRegistry::add(std::string name, std::type_index type, Factory factory) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.names.insert_or_assign(type, name);
  r.factories.insert_or_assign(std::move(name), std::move(factory));
}

std::string ClassRegistry::nameOf(std::type_index type) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const auto found = r.names.find(type);
  return found == r.names.end() ? std::string() : found->second;
}

std::shared_ptr<UIResponder> ClassRegistry::make(std::string_view name) {
  Factory factory;
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const auto found = r.factories.find(name);
    if (found == r.factories.end())
      return nullptr;
    factory = found->second;
  }
  return factory();
}

}  // namespace platform
