/*
 * Points HOME and XDG_CONFIG_HOME at a new folder for the object's life, then puts back the old
 * values, or unsets those that had none, and deletes the folder.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

// A fresh home folder (HOME, and XDG_CONFIG_HOME inside it) for the life of the object, so that
// the user's pictures folder and settings of the test are its own.
class TemporaryHome {
 public:
  // The process id plus a per-process counter keeps names apart, e.g. the third home made in
  // process 4100 is quotes-home-4100-2.
  TemporaryHome()
      : folder_(std::filesystem::temp_directory_path() /
                ("quotes-home-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++))) {
    // Clears anything left by an earlier process that had the same id.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / ".config");
    remember("HOME", oldHome_);
    remember("XDG_CONFIG_HOME", oldConfig_);
    ::setenv("HOME", folder_.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder_ / ".config").c_str(), 1);
  }
  ~TemporaryHome() {
    restore("HOME", oldHome_);
    restore("XDG_CONFIG_HOME", oldConfig_);
    std::error_code ignored;
    // Owner permissions come back first, so a test that locked the folder does not stop its
    // removal; the error_code overloads keep failures from throwing here.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder_, ignored);
  }
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  static int& counter() {
    static int value = 0;
    return value;
  }
  static void remember(const char* name, std::optional<std::string>& value) {
    if (const char* old = std::getenv(name))
      value = old;
  }
  static void restore(const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }

  std::filesystem::path folder_;
  std::optional<std::string> oldHome_;
  std::optional<std::string> oldConfig_;
};

}  // namespace testing_support
