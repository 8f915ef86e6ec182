/*
 * Chooses the current environment: the scoped one named by an atomic pointer, else a process-wide
 * one made on first call. A ScopedEnvironment swaps its own in and puts back the one it replaced,
 * so scopes must end in the reverse order of their making.
 */
#include "platform/foundation/platform_environment.h"

#include <atomic>

namespace platform {
namespace {

Environment& processEnvironment() {
  static Environment environment;
  return environment;
}

std::atomic<Environment*> currentEnvironment{nullptr};

}  // namespace

Environment& Environment::current() {
  Environment* scoped = currentEnvironment.load();
  return scoped != nullptr ? *scoped : processEnvironment();
}

ScopedEnvironment::ScopedEnvironment()
    : environment_(std::make_unique<Environment>()),
      previous_(currentEnvironment.exchange(environment_.get())) {}

ScopedEnvironment::~ScopedEnvironment() {
  currentEnvironment.store(previous_);
}

}  // namespace platform
