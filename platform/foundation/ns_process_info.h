#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct NSOperatingSystemVersion {
  std::int64_t majorVersion = 0;
  std::int64_t minorVersion = 0;
  std::int64_t patchVersion = 0;
  friend auto operator<=>(const NSOperatingSystemVersion&,
                          const NSOperatingSystemVersion&) = default;
};

// The process's view of the system. The system version is a platform setting here (default
// 17.0), so that code that asks "is the system at least 14?" can be run both ways.
class NSProcessInfo {
 public:
  static NSProcessInfo& processInfo();

  NSOperatingSystemVersion operatingSystemVersion() const;
  bool isOperatingSystemAtLeastVersion(NSOperatingSystemVersion version) const;

  void setOperatingSystemVersion(NSOperatingSystemVersion version);

  // "14", "14.2" or "14.2.1"; anything else is not a version.
  static std::optional<NSOperatingSystemVersion> parseVersion(std::string_view text);

 private:
  NSProcessInfo() = default;
};
