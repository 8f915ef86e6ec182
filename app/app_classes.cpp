/*
 * Registers both delegate classes under their own names, then the cell classes, so the platform
 * can make each from its name.
 */
#include "app/app_classes.h"

#include "app/app_delegate.h"
#include "app/scene_delegate.h"
#include "cells/cell_classes.h"
#include "platform/foundation/ns_class_registry.h"

void registerAppClasses() {
  platform::ClassRegistry::registerClass<AppDelegate>("AppDelegate");
  platform::ClassRegistry::registerClass<SceneDelegate>("SceneDelegate");
  registerCellClasses();
}
