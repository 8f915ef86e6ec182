/*
 * Keeps one process-wide table, guarded by a single mutex, that maps class names to factories and
 * maps C++ types back to their names. Registration fills both sides in one locked step. make and
 * makeWithCoder copy the factory out under the lock and call it after releasing the lock, so a
 * factory that itself registers or makes classes does not block on the non-recursive mutex.
 */
#include "platform/foundation/ns_class_registry.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace platform {
namespace {

// names is keyed by type, so a type registered under "A" and then under "B" reports only "B" from
// nameOf. Both names can still be made, because the factory maps keep every name.
struct Registry {
  std::mutex mutex;
  std::map<std::string, ClassRegistry::Factory, std::less<>> factories;
  std::map<std::string, ClassRegistry::CoderFactory, std::less<>> coderFactories;
  std::unordered_map<std::type_index, std::string> names;
};

Registry& registry() {
  // Built on its first call, so registrations made from other translation units' static
  // initialisers find the table ready whatever the initialisation order.
  static Registry instance;
  return instance;
}

// The factory registered under `name`, copied out so that it runs without the lock held.
template <class Factory>
Factory find(const std::map<std::string, Factory, std::less<>>& factories, std::string_view name) {
  const auto found = factories.find(name);
  return found == factories.end() ? Factory() : found->second;
}

}  // namespace

void ClassRegistry::add(std::string name, std::type_index type, Factory factory) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.names.insert_or_assign(type, name);
  r.factories.insert_or_assign(std::move(name), std::move(factory));
}

void ClassRegistry::addDecodable(std::string name, std::type_index type, CoderFactory factory) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.names.insert_or_assign(type, name);
  r.coderFactories.insert_or_assign(std::move(name), std::move(factory));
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
    factory = find(r.factories, name);
  }
  return factory ? factory() : nullptr;
}

std::shared_ptr<NSObject> ClassRegistry::makeWithCoder(std::string_view name, NSCoder& coder) {
  CoderFactory factory;
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    factory = find(r.coderFactories, name);
  }
  return factory ? factory(coder) : nullptr;
}

}  // namespace platform
