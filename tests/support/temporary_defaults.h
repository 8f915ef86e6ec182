#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/foundation/ns_user_defaults.h"

namespace testing_support {

// Standard user defaults in a fresh file of their own for the life of the object.
class TemporaryDefaults {
 public:
  TemporaryDefaults()
      : folder_(
            std::filesystem::temp_directory_path() /
            ("quotes-defaults-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    install();
  }
  ~TemporaryDefaults() {
    NSUserDefaults::setStandardUserDefaults(nullptr);
    std::filesystem::remove_all(folder_);
  }
  TemporaryDefaults(const TemporaryDefaults&) = delete;
  TemporaryDefaults& operator=(const TemporaryDefaults&) = delete;

  std::filesystem::path file() const { return folder_ / "defaults.json"; }

  // Replaces the file, as another program might, and makes the defaults read it afresh.
  void writeFile(const std::string& json) {
    std::ofstream(file()) << json;
    install();
  }

 private:
  static int& counter() {
    static int value = 0;
    return value;
  }
  void install() {
    NSUserDefaults::setStandardUserDefaults(std::make_shared<NSUserDefaults>(file()));
  }

  std::filesystem::path folder_;
};

}  // namespace testing_support
