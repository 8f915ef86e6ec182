#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/foundation/ns_user_defaults.h"
#include "platform/foundation/platform_environment.h"

namespace testing_support {

// A fresh platform environment for the life of the object (the shared application, main screen,
// bundle, image cache, fonts, services and system version all start as at launch), whose
// standard user defaults read and write a file of their own. Whatever a test changes in it is
// gone with it: nothing to restore by hand.
class TestEnvironment {
 public:
  TestEnvironment()
      : folder_(std::filesystem::temp_directory_path() /
                ("quotes-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    installDefaults();
  }
  ~TestEnvironment() { std::filesystem::remove_all(folder_); }
  TestEnvironment(const TestEnvironment&) = delete;
  TestEnvironment& operator=(const TestEnvironment&) = delete;

  std::filesystem::path defaultsFile() const { return folder_ / "defaults.json"; }

  // Replaces the settings file, as another program might, and makes the defaults read it afresh.
  void writeDefaultsFile(const std::string& json) {
    std::ofstream(defaultsFile()) << json;
    installDefaults();
  }

 private:
  static int& counter() {
    static int value = 0;
    return value;
  }
  void installDefaults() {
    NSUserDefaults::setStandardUserDefaults(std::make_shared<NSUserDefaults>(defaultsFile()));
  }

  platform::ScopedEnvironment scope_;
  std::filesystem::path folder_;
};

}  // namespace testing_support
