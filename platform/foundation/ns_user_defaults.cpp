/*
 * Stores typed settings in a JSON file that several processes share. Values load lazily once per
 * instance, and reads look at pending changes before the last-read file contents. Each change goes
 * through commit, which takes a sibling .lock file, reads the file afresh, replaces only the
 * pending keys in its member list and swaps in a synced temporary by rename. A failed write keeps
 * the change pending for the next commit. An unreadable file disables saving for the run, while
 * one that holds no settings is renamed aside before the next write.
 */
#include "platform/foundation/ns_user_defaults.h"
#include "platform/foundation/platform_environment.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/foundation/file_lock.h"
#include "platform/foundation/regular_file.h"

namespace fs = std::filesystem;

namespace {

// One per environment; this mutex guards only the shared pointer, while the instance guards its
// own state with its own mutex.
struct StandardDefaults {
  std::mutex mutex;
  std::shared_ptr<NSUserDefaults> defaults;
};

StandardDefaults& standard() {
  return platform::Environment::current().part<StandardDefaults>();
}

// Tried in order: an absolute XDG_CONFIG_HOME, a non-empty HOME plus .config, the password entry's
// home folder, then the working folder. With XDG_CONFIG_HOME="cfg" and HOME="/home/u", the result
// is /home/u/.config.
fs::path configHome() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/')
    return xdg;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return fs::path(home) / ".config";
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
    return fs::path(user->pw_dir) / ".config";
  return fs::current_path() / ".config";
}

// The unsigned check must come before is_number_integer, which is also true for unsigned numbers.
// Otherwise 18446744073709551615 would wrap to -1 instead of reading as the real 1.8e19.
std::optional<NSDefaultsValue> fromJson(const nlohmann::json& value) {
  if (value.is_boolean())
    return value.get<bool>();
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() >
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return static_cast<double>(value.get<std::uint64_t>());
  }
  if (value.is_number_integer())
    return value.get<std::int64_t>();
  if (value.is_number_float())
    return value.get<double>();
  if (value.is_string())
    return value.get<std::string>();
  return std::nullopt;  // arrays, objects and null are kept in the file but are no values here
}

// Turns one value into JSON text, so a string gets its quotes and escapes and a boolean becomes
// true or false.
std::string jsonText(const NSDefaultsValue& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v).dump(); }, value);
}

// The file a path names once the links on the way to it are followed (the path itself when
// nothing is there yet); nothing, with errno in `error`, on a loop or an unreadable link.
std::optional<fs::path> resolveLinks(fs::path path, int& error) {
  // A path that is missing or is no link ends the walk, which is how a file not yet created comes
  // back unchanged. A relative target is resolved against the link's folder, so a link /c/a
  // pointing to "b" leads to /c/b.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code failure;
    if (!fs::is_symlink(fs::symlink_status(path, failure)))
      return path;
    const fs::path target = fs::read_symlink(path, failure);
    if (failure) {
      error = failure.value();
      return std::nullopt;
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  error = ELOOP;
  return std::nullopt;
}

// Appends to the whole file name rather than replacing its extension: defaults.json becomes
// defaults.json.lock.
fs::path withSuffix(const fs::path& file, const std::string& suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

fs::path lockFileFor(const fs::path& target) {
  return withSuffix(target, ".lock");
}

// Where a file that holds no settings is kept: the first free one of <file>.corrupt,
// <file>.corrupt.2, <file>.corrupt.3 ...
std::optional<fs::path> asideName(const fs::path& target) {
  // symlink_status makes a dangling link count as taken. After 1000 taken names, there is nowhere
  // to set the file aside.
  for (int number = 1; number <= 1000; ++number) {
    const fs::path name =
        withSuffix(target, number == 1 ? ".corrupt" : ".corrupt." + std::to_string(number));
    std::error_code failure;
    if (!fs::exists(fs::symlink_status(name, failure)))
      return name;
  }
  return std::nullopt;
}

// A temporary of ours is <file>.XXXXXX, as mkstemp names it.
bool isTemporaryOf(const fs::path& candidate, const fs::path& target) {
  // For defaults.json, the candidate defaults.json.a1B2c3 matches. defaults.json.lock (4
  // characters after the dot) and defaults.json.corrupt (7 characters) do not.
  const std::string name = candidate.filename().string();
  const std::string prefix = target.filename().string() + ".";
  if (name.size() != prefix.size() + 6 || !name.starts_with(prefix))
    return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(name[i])))
      return false;
  }
  return true;
}

// A writer makes its temporary only while it holds the lock: with the lock held here, every
// temporary there is is one whose writer died.
void removeStrayTemporaries(const fs::path& target) {
  std::error_code failure;
  if (!fs::is_directory(target.parent_path(), failure))
    return;
  // The lock is not waited for: if another process holds it, that process may be a live writer
  // whose temporary is still needed, so cleanup is skipped for this load.
  platform::FileLock lock(lockFileFor(target), platform::FileLock::Wait::notAtAll);
  if (!lock.held())
    return;
  for (const auto& entry : fs::directory_iterator(target.parent_path(), failure)) {
    // is_regular_file follows links, so the is_symlink check keeps a link that points to a regular
    // file from being removed.
    if (isTemporaryOf(entry.path(), target) && entry.is_regular_file(failure) &&
        !entry.is_symlink(failure)) {
      fs::remove(entry.path(), failure);
    }
  }
}

// Short writes are continued and EINTR is retried. A write that moves no bytes counts as failure,
// so the loop cannot spin forever.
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

NSUserDefaults::NSUserDefaults(fs::path file) : file_(std::move(file)) {}

fs::path NSUserDefaults::defaultFile() {
  return configHome() / "quotes" / "defaults.json";
}

// Created on first use from defaultFile, then shared until setStandardUserDefaults replaces it.
// Installing null makes the next call create a fresh instance.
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

// Callers hold mutex_. loaded_ is set before any work, so a failed load is not retried on later
// calls.
void NSUserDefaults::loadIfNeeded() {
  if (loaded_)
    return;
  loaded_ = true;
  int linkError = 0;
  // Without a resolved target, it is unknown which file would be written, so saving is refused for
  // the run.
  const auto target = resolveLinks(file_, linkError);
  if (!target) {
    refuseSaving("the settings file " + file_.string() + " cannot be read (" +
                 std::strerror(linkError) + ")");
    return;
  }
  // Runs before the read, while no writer of this process can own a temporary.
  removeStrayTemporaries(*target);
  const auto read = platform::readRegularFile(*target, kMaximumFileSize);
  switch (read.status) {
    case platform::FileReadStatus::missing:
      // No file yet: values stay empty and saving stays allowed.
      return;  // a fresh installation
    case platform::FileReadStatus::unreadable:
      refuseSaving("the settings file " + target->string() + " cannot be read (" + read.problem +
                   ")");
      return;
    case platform::FileReadStatus::notRegular:
    case platform::FileReadStatus::tooLarge:
      // Saving stays allowed here; commit sets the file aside before its first write.
      reportNotSettings(*target, "it is " + read.problem);
      return;
    case platform::FileReadStatus::ok:
      if (const auto members = platform::splitJsonObject(read.contents))
        adopt(*members);
      else
        reportNotSettings(*target, "it is not a JSON object");
      return;
  }
}

// The first reason is the one printed; later calls change nothing.
void NSUserDefaults::refuseSaving(const std::string& reason) {
  if (savesRefused_)
    return;
  savesRefused_ = true;
  std::cerr << "quotes: " << reason
            << "; starting from empty settings, and this run's changes are not saved so as not to "
               "write over it\n";
}

void NSUserDefaults::reportNotSettings(const fs::path& target, const std::string& why) {
  if (reportedNotSettings_)
    return;
  reportedNotSettings_ = true;
  const auto aside = asideName(target);
  // The name printed is only a prediction from the names free now. When all 1000 are taken, the
  // plain .corrupt form is shown.
  std::cerr << "quotes: the settings file " << target << " cannot be read (" << why
            << "); starting from empty settings (the old file is kept as "
            << (aside ? aside->filename().string() : target.filename().string() + ".corrupt")
            << " when settings change)\n";
}

// Replaces values_ wholesale. Text that fails to parse yields a discarded value, which fromJson
// rejects just like arrays, objects and null. A duplicate key takes its later value.
void NSUserDefaults::adopt(const std::vector<platform::JsonMember>& members) {
  values_.clear();
  for (const auto& member : members) {
    const auto value = nlohmann::json::parse(member.valueText, nullptr, false);
    if (auto typed = fromJson(value))
      values_.insert_or_assign(member.key, std::move(*typed));
  }
}

// Pending values win, so a change that did not reach the file is still seen by this process.
std::optional<NSDefaultsValue> NSUserDefaults::currentValue(std::string_view key) const {
  if (const auto found = pending_.find(key); found != pending_.end())
    return found->second;
  if (const auto found = values_.find(key); found != values_.end())
    return found->second;
  return std::nullopt;
}

std::optional<NSDefaultsValue> NSUserDefaults::valueForKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  loadIfNeeded();
  return currentValue(key);
}

void NSUserDefaults::setInteger(std::int64_t value, std::string_view key) {
  // The change ignores the current value and always sets it.
  updateValueForKey(key, [value](const auto&) { return NSDefaultsValue(value); });
}

std::optional<NSDefaultsValue> NSUserDefaults::updateValueForKey(std::string_view key,
                                                                 const Change& change) {
  std::lock_guard lock(mutex_);
  loadIfNeeded();
  return commit(std::string(key), change);
}

std::optional<NSDefaultsValue> NSUserDefaults::commit(const std::string& key,
                                                      const Change& change) {
  // Where the file cannot be written, the change still holds for the rest of this run.
  const auto changeInMemory = [&] {
    if (auto value = change(currentValue(key)))
      pending_.insert_or_assign(key, std::move(*value));
    return currentValue(key);
  };
  // Once saving is refused, every commit only changes memory, and this notice is printed once per
  // instance.
  if (savesRefused_) {
    if (!reportedRefusal_) {
      reportedRefusal_ = true;
      std::cerr << "quotes: settings changed in this run are not saved, so as not to write over "
                << file_ << '\n';
    }
    return changeInMemory();
  }
  int linkError = 0;
  auto target = resolveLinks(file_, linkError);
  if (!target) {
    std::cerr << "quotes: cannot save settings to " << file_ << ": " << std::strerror(linkError)
              << '\n';
    return changeInMemory();
  }
  std::error_code failure;
  if (!target->parent_path().empty())
    fs::create_directories(target->parent_path(), failure);
  // Waits for any other process's commit. The lock object lives until commit returns, so the read,
  // merge, write and rename all happen while it is held.
  const platform::FileLock fileLock(lockFileFor(*target), platform::FileLock::Wait::untilFree);
  if (!fileLock.held()) {
    std::cerr << "quotes: cannot save settings to " << *target << ": " << fileLock.problem()
              << '\n';
    return changeInMemory();
  }

  // Read afresh under the lock: what other processes wrote since is kept.
  const auto read = platform::readRegularFile(*target, kMaximumFileSize);
  std::vector<platform::JsonMember> members;
  bool setAsideFirst = false;
  switch (read.status) {
    case platform::FileReadStatus::missing:
      break;
    case platform::FileReadStatus::unreadable:
      refuseSaving("the settings file " + target->string() + " cannot be read (" + read.problem +
                   ")");
      // Marked as reported so the later refused-commit notice does not repeat what refuseSaving
      // just printed.
      reportedRefusal_ = true;
      return changeInMemory();
    case platform::FileReadStatus::notRegular:
    case platform::FileReadStatus::tooLarge:
      reportNotSettings(*target, "it is " + read.problem);
      setAsideFirst = true;
      break;
    case platform::FileReadStatus::ok:
      if (auto split = platform::splitJsonObject(read.contents)) {
        members = std::move(*split);
      } else {
        reportNotSettings(*target, "it is not a JSON object");
        setAsideFirst = true;
      }
      break;
  }
  struct stat existing {};
  // Keeps the permission bits of an existing regular file, so a 0600 file stays 0600. A new file,
  // or one replacing a non-regular entry, gets 0644.
  const unsigned mode = read.status != platform::FileReadStatus::missing &&
                                ::stat(target->c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
                            ? existing.st_mode & 07777
                            : 0644;
  if (setAsideFirst) {
    // A link to a device or a folder is set aside itself, never what it points to; the new
    // settings then take the link's place.
    if (read.status == platform::FileReadStatus::notRegular)
      target = file_;
    if (!setAside(*target))
      return changeInMemory();
  }
  // Adopting the fresh read first makes the change see other processes' writes. If another process
  // raised a counter to 5, an increment here writes 6.
  adopt(members);
  if (auto value = change(currentValue(key)))
    pending_.insert_or_assign(key, std::move(*value));
  // After a set-aside, the write still happens, even with no keys, so the path holds a settings
  // file again.
  if (pending_.empty() && !setAsideFirst)
    return currentValue(key);  // nothing to write
  // Only pending keys are replaced. A new key is appended with its name written as a JSON string,
  // and every other member keeps its text untouched.
  for (const auto& written : pending_) {
    const std::string& name = written.first;
    auto member = std::find_if(members.begin(), members.end(),
                               [&name](const auto& m) { return m.key == name; });
    if (member == members.end())
      members.push_back({name, nlohmann::json(name).dump(), jsonText(written.second)});
    else
      member->valueText = jsonText(written.second);
  }
  // On success, values_ matches the file and pending is cleared. On failure, pending keeps the
  // changes, so the next commit writes them again.
  if (writeFile(*target, platform::joinJsonObject(members), mode)) {
    adopt(members);
    pending_.clear();
  }
  return currentValue(key);
}

bool NSUserDefaults::setAside(const fs::path& target) {
  // errno is reported only when a free name existed and the rename itself failed.
  const auto aside = asideName(target);
  if (aside && ::rename(target.c_str(), aside->c_str()) == 0)
    return true;
  std::cerr << "quotes: cannot save settings: the old file " << target << " cannot be set aside"
            << (aside ? std::string(": ") + std::strerror(errno) : std::string()) << '\n';
  return false;
}

// Writes a temporary file beside the real one, syncs it and renames it over the real one, so
// that a write that dies halfway leaves the old file whole.
bool NSUserDefaults::writeFile(const fs::path& target, const std::string& contents, unsigned mode) {
  const auto fail = [&](const char* what) {
    std::cerr << "quotes: cannot save settings to " << target << ": " << what << ": "
              << std::strerror(errno) << "\n";
    return false;
  };
  // mkostemp replaces the six X characters in place, which is the pattern isTemporaryOf
  // recognises.
  std::string temporary = target.string() + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0)
    return fail("creating a temporary file");
  // The mode is the old file's: one made read-only stays so.
  const bool written =
      writeAll(fd, contents) && ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && ::fsync(fd) == 0;
  // close may change errno, so the value from the failed step is kept for the message.
  const int savedErrno = errno;
  ::close(fd);
  if (!written) {
    ::unlink(temporary.c_str());
    errno = savedErrno;
    return fail("writing");
  }
  // The temporary sits in the same folder as the target, so the rename replaces the target in one
  // step.
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temporary.c_str());
    errno = renameErrno;
    return fail("replacing the file");
  }
  // Make the rename itself durable.
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  // An error here is ignored: the new file is already in place, and only the durability of the
  // rename is at stake.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}
