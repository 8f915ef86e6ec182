#include "ui/ui_color_hex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HexColourCase {
  const char* text;
  CGFloat alpha;
  CGFloat red, green, blue;  // in 255ths
};

constexpr HexColourCase cases[] = {
    {"42b1ff", 1, 0x42, 0xb1, 0xff},
    {"#42b1ff", 0.5, 0x42, 0xb1, 0xff},
    {"42B1FF", 0, 0x42, 0xb1, 0xff},
    {"ff42b1ff", 1, 0x42, 0xb1, 0xff},  // only the last six digits count
    {"#0x42b1ff", 1, 0x42, 0xb1, 0xff},
    {" \t42b1ff", 1, 0x42, 0xb1, 0xff},
    {"42b1ff; border", 1, 0x42, 0xb1, 0xff},          // the scan stops at the first non-digit
    {"fff", 1, 0x00, 0x0f, 0xff},                     // no short form: a number like any other
    {"ffffffffffffffffffffff", 1, 0xff, 0xff, 0xff},  // too wide: saturates to all ones
    {"##42b1ff", 0.25, 0, 0, 0},  // one "#" is dropped, and the scanner stops at the second
    {"# 42b1ff", 1, 0x42, 0xb1, 0xff},
    {"", 0.25, 0, 0, 0},
    {"#", 0.75, 0, 0, 0},
    {"green", 0.5, 0, 0, 0},
    {"-42b1ff", 0.5, 0, 0, 0},
    {"42b1ff", 1.5, 0x42, 0xb1, 0xff},  // an alpha outside [0, 1] is not clamped
    {"green", -0.25, 0, 0, 0},
};

TEST(ColorWithHexString, TakesRedGreenAndBlueFromTheLastSixDigits) {
  for (const HexColourCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    const UIColor colour = colorWithHexString(c.text, c.alpha);
    EXPECT_DOUBLE_EQ(colour.red(), c.red / 255.0);
    EXPECT_DOUBLE_EQ(colour.green(), c.green / 255.0);
    EXPECT_DOUBLE_EQ(colour.blue(), c.blue / 255.0);
    EXPECT_EQ(colour.alpha(), c.alpha) << "the alpha is passed on as given";
  }
}

}  // namespace
