#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A value as the defaults store it: integer, real, text or boolean.
using NSDefaultsValue = std::variant<std::int64_t, double, std::string, bool>;

// The user's defaults: a typed key-value file, rewritten atomically on every change.
// An unreadable or corrupt file counts as empty, is reported once, and is set aside (not lost)
// when the next change replaces it.
class NSUserDefaults {
 public:
  explicit NSUserDefaults(std::filesystem::path file);

  // The application's defaults. The application installs them at launch from its settings;
  // until then they live in the user's config folder: $XDG_CONFIG_HOME/quotes/defaults.json.
  static std::shared_ptr<NSUserDefaults> standardUserDefaults();
  static void setStandardUserDefaults(std::shared_ptr<NSUserDefaults> defaults);
  static std::filesystem::path defaultFile();

  std::optional<NSDefaultsValue> valueForKey(std::string_view key);
  void setInteger(std::int64_t value, std::string_view key);

  const std::filesystem::path& file() const { return file_; }

 private:
  void loadIfNeeded();
  void store(std::string key, NSDefaultsValue value);
  bool writeFile(const std::string& contents);

  std::filesystem::path file_;
  std::mutex mutex_;
  bool loaded_ = false;
  bool corrupt_ = false;  // the file on disk could not be read; it is set aside on the next write
  std::map<std::string, NSDefaultsValue, std::less<>> values_;
};
