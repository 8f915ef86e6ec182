/*
 * Makes a defaults store on the given file the standard one, so that incrementAppOpenedCount works
 * on that file, then taps and reports each stored count.
 */
#include "tests/review/tap_counter.h"

#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/ns_user_defaults.h"
#include "review/app_opened_count.h"

int countTaps(const char* settingsFile, long times, int out) {
  auto defaults = std::make_shared<NSUserDefaults>(settingsFile);
  NSUserDefaults::setStandardUserDefaults(defaults);
  for (long i = 0; times < 0 || i < times; ++i) {
    incrementAppOpenedCount();
    const auto value = defaults->valueForKey(kAppOpenedCountKey);
    // A missing or non-integer stored value is reported as -1.
    const auto* count = value ? std::get_if<std::int64_t>(&*value) : nullptr;
    const std::string line = std::to_string(count != nullptr ? *count : -1) + "\n";
    // A short or failed write ends the loop with status 1.
    if (::write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
      return 1;
  }
  return 0;
}
