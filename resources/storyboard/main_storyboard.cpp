/*
 * Registers the main storyboard's scenes by calling each scene file's registration.
 */
#include "resources/storyboard/main_storyboard.h"

#include "resources/storyboard/scene_registrations.h"

void registerMainStoryboard() {
  registerHomeScenes();
  registerCategoryScene();
  registerReaderScene();
  registerThemeScene();
}
