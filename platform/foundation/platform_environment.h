#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace platform {

// The process-wide state behind the phone's shared objects: the shared application, the main
// screen, bundle and user defaults, the bundle's fonts, the image cache, the URL opener, the review
// and tracking services, the system version. One object holds it all: start-up makes one for the
// program's run, each test makes a fresh one, and the phone-named class methods
// (UIApplication::sharedApplication, NSBundle::mainBundle, ...) are doors to the current one.
// Each layer keeps its state in a part of its own type, made on first use, so the foundation
// knows nothing of the layers above it.
class Environment {
 public:
  Environment() = default;
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  // The environment in use: the innermost ScopedEnvironment's, else the process's own.
  static Environment& current();

  template <class Part>
  Part& part() {
    // Recursive: a part may reach other parts while it is made (the fonts read the bundle).
    std::lock_guard lock(mutex_);
    if (auto found = parts_.find(typeid(Part)); found != parts_.end())
      return *static_cast<Part*>(found->second.get());
    auto made = std::make_shared<Part>();
    Part& result = *made;
    parts_.emplace(typeid(Part), std::move(made));
    return result;
  }

 private:
  std::recursive_mutex mutex_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
};

// A fresh environment, current for the life of this object; the one before comes back after.
// Scopes nest; they are made and ended on the main thread.
class ScopedEnvironment {
 public:
  ScopedEnvironment();
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  Environment& environment() { return *environment_; }

 private:
  std::unique_ptr<Environment> environment_;
  Environment* previous_;
};

}  // namespace platform
