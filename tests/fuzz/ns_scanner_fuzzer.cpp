// Scans arbitrary bytes for hexadecimal numbers, one after another until a scan fails, and checks
// every scan against the scanner's rules, with std::from_chars as the independent reference for
// the value.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "platform/foundation/ns_scanner.h"

namespace {

// Written into the value before each scan, so a failed scan that changes the value is detected.
constexpr std::uint64_t untouched = 0x5eed;

void require(bool condition, const char* rule) {
  if (!condition) {
    std::fprintf(stderr, "scanner broke its rule: %s\n", rule);
    std::abort();
  }
}

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isSkipped(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void checkScan(const std::string_view text, std::size_t before, bool scanned, std::uint64_t value,
               std::size_t after) {
  require(after <= text.size(), "the location stays inside the text");
  // Leading whitespace is skipped before the prefix and digits are looked for.
  std::size_t start = before;
  while (start < text.size() && isSkipped(text[start]))
    ++start;
  if (!scanned) {
    require(after == before, "a failed scan leaves the location");
    require(value == untouched, "a failed scan leaves the value");
    // A scan may fail only where the next character after the whitespace is not a hex digit.
    require(start == text.size() || !isHexDigit(text[start]), "a digit is always scanned");
    return;
  }
  // "0x" or "0X" counts as a prefix only when a digit follows; | 0x20 lowers the X. So "0xg" reads
  // just the digit 0.
  if (text.size() - start > 2 && text[start] == '0' && (text[start + 1] | 0x20) == 'x' &&
      isHexDigit(text[start + 2])) {
    start += 2;
  }
  require(after > start, "a successful scan reads at least one digit");
  const std::string_view digits = text.substr(start, after - start);
  for (const char c : digits)
    require(isHexDigit(c), "only digits are read after the prefix");
  // A scan is greedy and stops only at a character that is not a hex digit.
  require(after == text.size() || !isHexDigit(text[after]), "every digit that follows is read");
  std::uint64_t expected = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), expected, 16);
  // from_chars reports out of range for a value beyond 64 bits; the scanner must then give the
  // largest uint64.
  if (error == std::errc::result_out_of_range)
    expected = std::numeric_limits<std::uint64_t>::max();
  else
    require(error == std::errc() && end == digits.data() + digits.size(), "reference parse");
  require(value == expected, "the value matches, saturated when too wide");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  NSScanner scanner(text);
  for (;;) {
    // Each scan starts where the last one stopped, and the loop runs until a scan fails.
    const std::size_t before = scanner.scanLocation();
    std::uint64_t value = untouched;
    const bool scanned = scanner.scanHexLongLong(&value);
    checkScan(text, before, scanned, value, scanner.scanLocation());
    if (!scanned)
      return 0;
  }
}
