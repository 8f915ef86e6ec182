/*
 * Checks how NSProcessInfo parses version strings and compares the configured version with a
 * requested one.
 */
#include "platform/foundation/ns_process_info.h"

#include <gtest/gtest.h>

#include "platform/foundation/platform_environment.h"

namespace {

TEST(NSProcessInfo, ParsesVersionsAndRejectsWhatIsNoVersion) {
  struct Case {
    const char* text;
    std::optional<NSOperatingSystemVersion> expected;
  };
  // One to three dot-separated unsigned numbers are accepted, with missing parts read as 0. An
  // empty string, a trailing dot, a fourth part, a sign, words or trailing space are rejected.
  const Case cases[] = {{"17.0", NSOperatingSystemVersion{17, 0, 0}},
                        {"13", NSOperatingSystemVersion{13, 0, 0}},
                        {"14.2.1", NSOperatingSystemVersion{14, 2, 1}},
                        {"", std::nullopt},
                        {"14.", std::nullopt},
                        {"14.2.1.0", std::nullopt},
                        {"-1", std::nullopt},
                        {"fourteen", std::nullopt},
                        {"14 ", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NSProcessInfo::parseVersion(c.text), c.expected);
  }
}

TEST(NSProcessInfo, ComparesAgainstTheConfiguredVersion) {
  platform::ScopedEnvironment environment;
  auto& info = NSProcessInfo::processInfo();
  // 13.7.0 is below 14.0.0, and an equal version counts as at least.
  info.setOperatingSystemVersion({13, 7, 0});
  EXPECT_FALSE(info.isOperatingSystemAtLeastVersion({14, 0, 0}));
  info.setOperatingSystemVersion({14, 0, 0});
  EXPECT_TRUE(info.isOperatingSystemAtLeastVersion({14, 0, 0}));
}

}  // namespace
