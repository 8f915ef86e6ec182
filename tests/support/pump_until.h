#pragma once

#include <chrono>
#include <thread>

#include "platform/host/headless_host.h"

namespace testing_support {

// Does frames of the headless host until `done` holds or `realSeconds` of real time have passed:
// for work that other threads finish (a saved picture) and post back to the main loop.
template <class Condition>
bool pumpUntil(platform::HeadlessHost& host, Condition done, double realSeconds = 20) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(realSeconds));
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline)
      return false;
    host.advance(platform::HeadlessHost::frameInterval);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace testing_support
