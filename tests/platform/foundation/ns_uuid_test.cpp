/*
 * Checks the text form of NSUUID. Sixteen given bytes print as upper-case hexadecimal in
 * 8-4-4-4-12 groups, and identifiers made without bytes carry the random-version marks and do not
 * repeat across 64 draws.
 */
#include "platform/foundation/ns_uuid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(NSUUID, WritesItsBytesInUpperCaseGroups) {
  const NSUUID identifier(NSUUID::Bytes{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e, 0x6f, 0x70, 0x81, 0x92,
                                        0xa3, 0xb4, 0xc5, 0xd6, 0xe7, 0xf8});
  EXPECT_EQ(identifier.UUIDString(), "001A2B3C-4D5E-6F70-8192-A3B4C5D6E7F8");
}

TEST(NSUUID, NewIdentifiersAreRandomVersionFourAndDistinct) {
  std::set<std::string> seen;
  for (int i = 0; i < 64; ++i) {
    const std::string text = NSUUID().UUIDString();
    SCOPED_TRACE(text);
    ASSERT_EQ(text.size(), 36u);
    // Character 14 is the version digit. Character 19 holds the variant, whose top bits 10 allow
    // only 8, 9, A or B.
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos);
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 64u);
}

}  // namespace
