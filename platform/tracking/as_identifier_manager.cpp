/*
 * One manager per process, made on the first sharedManager call.
 */
#include "platform/tracking/as_identifier_manager.h"

ASIdentifierManager& ASIdentifierManager::sharedManager() {
  static ASIdentifierManager manager;
  return manager;
}
