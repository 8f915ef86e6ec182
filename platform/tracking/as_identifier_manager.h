#pragma once

#include "platform/foundation/ns_uuid.h"

// The advertising identifier. There is no advertising service on this desktop: the identifier is
// a random one, made once and kept for the life of the process.
class ASIdentifierManager {
 public:
  static ASIdentifierManager& sharedManager();

  NSUUID advertisingIdentifier() const { return advertisingIdentifier_; }

 private:
  ASIdentifierManager() = default;

  const NSUUID advertisingIdentifier_;
};
