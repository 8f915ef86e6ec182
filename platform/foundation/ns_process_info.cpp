/*
 * Holds the version NSProcessInfo reports in a mutex-guarded slot of the current
 * platform::Environment. The slot starts at 17.0.0, and setOperatingSystemVersion changes what
 * every later query in that environment sees. parseVersion is a pure helper that needs neither.
 */
#include "platform/foundation/ns_process_info.h"
#include "platform/foundation/platform_environment.h"

#include <charconv>
#include <mutex>

namespace {

struct SystemVersion {
  std::mutex mutex;
  NSOperatingSystemVersion version{17, 0, 0};
};

SystemVersion& systemVersion() {
  return platform::Environment::current().part<SystemVersion>();
}

}  // namespace

NSProcessInfo& NSProcessInfo::processInfo() {
  static NSProcessInfo info;
  return info;
}

NSOperatingSystemVersion NSProcessInfo::operatingSystemVersion() const {
  SystemVersion& current = systemVersion();
  std::lock_guard lock(current.mutex);
  return current.version;
}

bool NSProcessInfo::isOperatingSystemAtLeastVersion(NSOperatingSystemVersion version) const {
  // The defaulted three-way comparison orders major, then minor, then patch, so 14.2.0 >= 14.1.9
  // holds.
  return operatingSystemVersion() >= version;
}

void NSProcessInfo::setOperatingSystemVersion(NSOperatingSystemVersion version) {
  SystemVersion& current = systemVersion();
  std::lock_guard lock(current.mutex);
  current.version = version;
}

std::optional<NSOperatingSystemVersion> NSProcessInfo::parseVersion(std::string_view text) {
  std::int64_t parts[3] = {0, 0, 0};
  const char* cursor = text.data();
  const char* const end = text.data() + text.size();
  for (int i = 0; i < 3; ++i) {
    const auto [next, error] = std::from_chars(cursor, end, parts[i]);
    if (error != std::errc() || parts[i] < 0)
      return std::nullopt;
    cursor = next;
    if (cursor == end)
      return NSOperatingSystemVersion{parts[0], parts[1], parts[2]};
    if (*cursor != '.' || i == 2)
      return std::nullopt;
    ++cursor;
  }
  return std::nullopt;
}
