#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/diagnostics.h"

namespace testing_support {

// Takes the diagnostic lines reported while it lives, from any thread, instead of stderr; the
// sink before it comes back when it goes.
class DiagnosticRecorder {
 public:
  DiagnosticRecorder()
      : previous_(platform::setDiagnosticSink([this](const std::string& line) {
          std::lock_guard lock(mutex_);
          lines_.push_back(line);
        })) {}
  ~DiagnosticRecorder() { platform::setDiagnosticSink(std::move(previous_)); }
  DiagnosticRecorder(const DiagnosticRecorder&) = delete;
  DiagnosticRecorder& operator=(const DiagnosticRecorder&) = delete;

  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // Every line, each ended by '\n'.
  std::string text() const {
    std::string all;
    for (const std::string& line : lines())
      all += line + '\n';
    return all;
  }
  // How many lines mention `words`.
  std::size_t countOf(std::string_view words) const {
    const auto all = lines();
    return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const auto& line) {
      return line.find(words) != std::string::npos;
    }));
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  platform::DiagnosticSink previous_;
};

}  // namespace testing_support
