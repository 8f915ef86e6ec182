// Takes arbitrary bytes as the settings file, then does what a tap on Get Started does: load,
// increment the count, write. The file written must be a JSON object whose count is exactly one
// more than before (1 when there was no count, or one of another kind), with every other key
// and value of the old file kept; a file that was no settings is set aside whole.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/foundation/ns_user_defaults.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCount = "APP_OPENED_COUNT";

void require(bool condition, const char* rule) {
  if (!condition) {
    std::fprintf(stderr, "settings broke their rule: %s\n", rule);
    std::abort();
  }
}

// A folder of its own for one input, in memory where there is one, removed with the object.
class Folder {
 public:
  Folder() {
    std::error_code error;
    const fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "settings-fuzz.XXXXXX").string();
    require(::mkdtemp(pattern.data()) != nullptr, "a folder to work in");
    path_ = pattern;
  }
  ~Folder() { fs::remove_all(path_); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The count after one increment of what the old file held.
std::int64_t expectedCount(const nlohmann::json& before) {
  if (!before.is_object() || !before.contains(kCount))
    return 1;
  const auto& count = before[kCount];
  if (!count.is_number_integer() ||
      (count.is_number_unsigned() &&
       count.get<std::uint64_t>() >
           static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
    return 1;
  }
  const auto value = count.get<std::int64_t>();
  return value == std::numeric_limits<std::int64_t>::max() ? value : value + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const Folder folder;
  const fs::path file = folder.path() / "defaults.json";
  const fs::path aside = folder.path() / "defaults.json.corrupt";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << input;

  NSUserDefaults defaults(file);
  defaults.updateValueForKey(
      kCount, [](const std::optional<NSDefaultsValue>& current) -> std::optional<NSDefaultsValue> {
        const auto* count = current ? std::get_if<std::int64_t>(&*current) : nullptr;
        if (count == nullptr)
          return std::int64_t{1};
        if (*count == std::numeric_limits<std::int64_t>::max())
          return std::nullopt;
        return *count + 1;
      });

  const auto before = nlohmann::json::parse(input, nullptr, /*allow_exceptions=*/false);
  const auto after = nlohmann::json::parse(contents(file), nullptr, /*allow_exceptions=*/false);
  require(after.is_object(), "the file written is a JSON object");
  require(after.contains(kCount) && after[kCount].is_number_integer() &&
              after[kCount].get<std::int64_t>() == expectedCount(before),
          "the count is exactly one more");
  if (before.is_object()) {
    require(!fs::exists(aside), "settings are never set aside");
    require(after.size() == before.size() + (before.contains(kCount) ? 0 : 1), "no key is lost");
    for (const auto& [key, value] : before.items()) {
      if (key != kCount)
        require(after.contains(key) && after[key] == value, "every other value is kept");
    }
  } else {
    require(after.size() == 1, "a file that was no settings starts them afresh");
    require(contents(aside) == input, "a file that was no settings is set aside whole");
  }
  return 0;
}
