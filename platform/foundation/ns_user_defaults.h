#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/foundation/json_object_text.h"

// A value as the defaults store it: integer, real, text or boolean. An integer beyond the signed
// 64-bit range reads as a real, never as a wrapped integer.
using NSDefaultsValue = std::variant<std::int64_t, double, std::string, bool>;

// The user's defaults: a typed key-value JSON file, shared safely by every process that uses it.
// - Each change is one step across processes: under a lock file beside the settings file
//   (flock), the file is read afresh, only the changed keys are replaced, and the result is
//   written to a temporary beside it, synced and renamed over it. Every other key keeps its
//   value's text exactly, whatever its kind (objects, arrays, null included).
// - A settings file that is a link is written through: the new file replaces the link's target.
// - A corrupt file, one too large, or anything at the path that is not a regular file (folder,
//   FIFO, device) counts as empty, is reported once and is set aside, not lost, on the next
//   write: as defaults.json.corrupt, then defaults.json.corrupt.2, ...
// - A file that is there but cannot be read (permission, I/O error, link loop) is reported once
//   and never written over: this run's changes then live in memory only.
// - Temporaries that a killed writer left are removed when the file is next loaded.
class NSUserDefaults {
 public:
  static constexpr std::size_t kMaximumFileSize = 1 << 20;

  explicit NSUserDefaults(std::filesystem::path file);

  // The application's defaults. The application installs them at launch from its settings;
  // until then they live in the user's config folder: $XDG_CONFIG_HOME/quotes/defaults.json
  // (an XDG_CONFIG_HOME that is not an absolute path is ignored, as the XDG rules say).
  static std::shared_ptr<NSUserDefaults> standardUserDefaults();
  static void setStandardUserDefaults(std::shared_ptr<NSUserDefaults> defaults);
  static std::filesystem::path defaultFile();

  std::optional<NSDefaultsValue> valueForKey(std::string_view key);
  void setInteger(std::int64_t value, std::string_view key);

  // What a read-modify-write makes of a key's current value (nothing: the key is absent);
  // returning nothing leaves the key as it is.
  using Change =
      std::function<std::optional<NSDefaultsValue>(const std::optional<NSDefaultsValue>& current)>;
  // Changes a key from the value the file holds now, as one step no other process's change can
  // come between (a counter that many processes increment loses no increment). Returns the value
  // the key has afterwards.
  std::optional<NSDefaultsValue> updateValueForKey(std::string_view key, const Change& change);

  const std::filesystem::path& file() const { return file_; }

 private:
  void loadIfNeeded();
  std::optional<NSDefaultsValue> currentValue(std::string_view key) const;
  // Under the lock: reads the file afresh, applies the pending values and `change`, writes.
  std::optional<NSDefaultsValue> commit(const std::string& key, const Change& change);
  void adopt(const std::vector<platform::JsonMember>& members);
  void refuseSaving(const std::string& reason);
  bool setAside(const std::filesystem::path& target);
  bool writeFile(const std::filesystem::path& target, const std::string& contents, unsigned mode);
  void reportNotSettings(const std::filesystem::path& target, const std::string& why);

  std::filesystem::path file_;
  std::mutex mutex_;
  bool loaded_ = false;
  bool reportedNotSettings_ = false;
  bool savesRefused_ = false;  // this run's changes are not written
  bool reportedRefusal_ = false;
  // What the file held when last read or written, and the changes not yet written.
  std::map<std::string, NSDefaultsValue, std::less<>> values_;
  std::map<std::string, NSDefaultsValue, std::less<>> pending_;
};
