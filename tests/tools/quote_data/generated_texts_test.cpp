#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "tests/tools/quote_data/fixture_texts.h"

namespace {

using namespace std::string_view_literals;

// Bytes the generator must escape or keep, each next to what could run into its escape: a digit or
// hex letter straight after a multi-byte character, a backslash, a double quote, "??=", and the
// spaces at either end of a text.
TEST(GeneratedTexts, HoldEveryTextByteForByte) {
  constexpr std::array kFirst{
      " a leading space and a trailing one "sv,
      "back\\slash, \"double quotes\" and ?\?= stay as written"sv,
      "caf\xC3\xA9"
      "0 and \xE2\x80\x99"
      "7: digits after escaped bytes"sv,
      "hex-looking after a mark: \xE2\x80\x94"
      "ABCDEF, and four bytes: \xF0\x9F\x99\x82"
      "1"sv,
  };
  ASSERT_EQ(fixtureTexts.size(), 2u);
  EXPECT_TRUE(std::ranges::equal(fixtureTexts[0], kFirst));
  ASSERT_EQ(fixtureTexts[1].size(), 1u);
  EXPECT_EQ(fixtureTexts[1][0], "second list");
}

}  // namespace
