#include "platform/foundation/ns_user_defaults.h"
#include "platform/foundation/platform_environment.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace {

struct StandardDefaults {
  std::mutex mutex;
  std::shared_ptr<NSUserDefaults> defaults;
};

StandardDefaults& standard() {
  return platform::Environment::current().part<StandardDefaults>();
}

std::filesystem::path configHome() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/')
    return xdg;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".config";
  }
  return std::filesystem::temp_directory_path();
}

std::optional<NSDefaultsValue> fromJson(const nlohmann::json& value) {
  if (value.is_boolean())
    return value.get<bool>();
  if (value.is_number_integer())
    return value.get<std::int64_t>();
  if (value.is_number_float())
    return value.get<double>();
  if (value.is_string())
    return value.get<std::string>();
  return std::nullopt;  // arrays, objects and null are not values this store keeps
}

nlohmann::json toJson(const NSDefaultsValue& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

bool writeAll(int fd, const std::string& contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

NSUserDefaults::NSUserDefaults(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path NSUserDefaults::defaultFile() {
  return configHome() / "quotes" / "defaults.json";
}

std::shared_ptr<NSUserDefaults> NSUserDefaults::standardUserDefaults() {
  StandardDefaults& s = standard();
  std::lock_guard lock(s.mutex);
  if (!s.defaults)
    s.defaults = std::make_shared<NSUserDefaults>(defaultFile());
  return s.defaults;
}

void NSUserDefaults::setStandardUserDefaults(std::shared_ptr<NSUserDefaults> defaults) {
  StandardDefaults& s = standard();
  std::lock_guard lock(s.mutex);
  s.defaults = std::move(defaults);
}

void NSUserDefaults::loadIfNeeded() {
  if (loaded_)
    return;
  loaded_ = true;
  std::ifstream in(file_, std::ios::binary);
  if (!in)
    return;  // no file yet: a fresh installation
  std::stringstream text;
  text << in.rdbuf();
  const auto document = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) {
    corrupt_ = true;
    std::cerr << "quotes: the settings file " << file_
              << " cannot be read; starting from empty settings (the old file is kept as "
              << file_.filename().string() << ".corrupt when settings change)\n";
    return;
  }
  for (const auto& [key, value] : document.items()) {
    if (auto typed = fromJson(value))
      values_.emplace(key, std::move(*typed));
  }
}

std::optional<NSDefaultsValue> NSUserDefaults::valueForKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  loadIfNeeded();
  const auto found = values_.find(key);
  if (found == values_.end())
    return std::nullopt;
  return found->second;
}

void NSUserDefaults::setInteger(std::int64_t value, std::string_view key) {
  store(std::string(key), value);
}

void NSUserDefaults::store(std::string key, NSDefaultsValue value) {
  std::lock_guard lock(mutex_);
  loadIfNeeded();
  values_.insert_or_assign(std::move(key), std::move(value));
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [k, v] : values_)
    document[k] = toJson(v);
  // The value stays in memory for this run even when the file cannot be written.
  writeFile(document.dump(2) + "\n");
}

// Writes a temporary file beside the real one, syncs it and renames it over the real one, so
// that a write that dies halfway leaves the old file whole.
bool NSUserDefaults::writeFile(const std::string& contents) {
  const auto fail = [&](const char* what) {
    std::cerr << "quotes: cannot save settings to " << file_ << ": " << what << ": "
              << std::strerror(errno) << "\n";
    return false;
  };
  std::error_code error;
  const std::filesystem::path folder = file_.parent_path();
  if (!folder.empty())
    std::filesystem::create_directories(folder, error);

  std::string temporary = (file_.string() + ".XXXXXX");
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0)
    return fail("creating a temporary file");
  const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
  const int savedErrno = errno;
  ::close(fd);
  if (!written) {
    ::unlink(temporary.c_str());
    errno = savedErrno;
    return fail("writing");
  }
  ::chmod(temporary.c_str(), 0644);
  if (corrupt_) {
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    std::filesystem::rename(file_, aside, error);
    corrupt_ = false;
  }
  if (::rename(temporary.c_str(), file_.c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temporary.c_str());
    errno = renameErrno;
    return fail("replacing the file");
  }
  // Make the rename itself durable.
  if (!folder.empty()) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return true;
}
