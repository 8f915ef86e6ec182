/*
 * Checks that the shared manager hands back one random advertising identifier for the whole
 * process.
 */
#include "platform/tracking/as_identifier_manager.h"

#include <gtest/gtest.h>

namespace {

TEST(ASIdentifierManager, KeepsOneRandomIdentifierForTheProcess) {
  const NSUUID first = ASIdentifierManager::sharedManager().advertisingIdentifier();
  EXPECT_EQ(ASIdentifierManager::sharedManager().advertisingIdentifier(), first);
  EXPECT_NE(first, NSUUID(NSUUID::Bytes{})) << "the identifier is random, not the zero one";
  // Index 14 holds the version digit of a random UUID, which is 4.
  EXPECT_EQ(first.UUIDString()[14], '4');
}

}  // namespace
