/*
 * Checks NSScanner's hexadecimal scan: white space and prefix skipping, where it stops,
 * saturation, failure without moving, and scans one after another.
 */
#include "platform/foundation/ns_scanner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// A value no case produces, so a failed scan is seen to leave its output alone.
constexpr std::uint64_t untouched = 0x5eed;
constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();

struct HexCase {
  const char* text;
  std::optional<std::uint64_t> value;  // none: the scan fails
  // Skipped white space and saturated digits count toward the location: " \t\r\n\v\f42" ends at 6
  // + 2 = 8.
  std::size_t location;                // where the scanner stands afterwards
};

constexpr HexCase hexCases[] = {
    {"42b1ff", 0x42b1ff, 6},
    {"42B1FF", 0x42b1ff, 6},
    {"0", 0, 1},
    {"ff42b1ff", 0xff42b1ff, 8},
    {" \t\r\n\v\f42", 0x42, 8},
    {"0x42b1ff", 0x42b1ff, 8},
    {"0X42b1ff", 0x42b1ff, 8},
    {"  0x1f", 0x1f, 6},
    {"42b1ffg", 0x42b1ff, 6},  // stops at the first non-digit
    {"42 1f", 0x42, 2},
    {"0x", 0, 1},                          // a lone prefix: the "0" is the number
    {"0xg", 0, 1},                         // likewise when no digit follows the prefix
    {"00000000000000000000ff", 0xff, 22},  // leading zeros never overflow
    {"ffffffffffffffff", largest, 16},
    {"10000000000000000", largest, 17},  // one bit too wide: saturates
    {"123456789abcdef0123456789", largest, 25},
    {"", std::nullopt, 0},
    {"   ", std::nullopt, 0},
    {"#42b1ff", std::nullopt, 0},
    {"g42", std::nullopt, 0},
    {"x42", std::nullopt, 0},
    {"-42", std::nullopt, 0},
    {"+42", std::nullopt, 0},
    {"\xC2\xA0"
     "42",
     std::nullopt, 0},  // only ASCII white space is skipped
};

TEST(NSScanner, ScansHexadecimalNumbers) {
  for (const HexCase& c : hexCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    NSScanner scanner(c.text);
    std::uint64_t value = untouched;
    EXPECT_EQ(scanner.scanHexLongLong(&value), c.value.has_value());
    EXPECT_EQ(value, c.value.value_or(untouched));
    EXPECT_EQ(scanner.scanLocation(), c.location);
  }
}

TEST(NSScanner, ScansOneNumberAfterAnotherAndFailsInPlaceAtTheEnd) {
  // The text is 13 bytes, and "ff" occupies 9..10, so the third scan ends at 11 with two spaces
  // left.
  NSScanner scanner("1f 0x20\n\tff  ");
  std::uint64_t value = 0;
  ASSERT_TRUE(scanner.scanHexLongLong(&value));
  EXPECT_EQ(value, 0x1fu);
  ASSERT_TRUE(scanner.scanHexLongLong(&value));
  EXPECT_EQ(value, 0x20u);
  ASSERT_TRUE(scanner.scanHexLongLong(nullptr)) << "a scan without a result still moves on";
  EXPECT_EQ(scanner.scanLocation(), 11u);
  EXPECT_FALSE(scanner.scanHexLongLong(&value));
  EXPECT_EQ(value, 0x20u);
  EXPECT_EQ(scanner.scanLocation(), 11u) << "a failed scan does not even skip the white space";
}

}  // namespace
