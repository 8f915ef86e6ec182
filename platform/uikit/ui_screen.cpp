/*
 * Keeps the main screen in a part of the current platform environment, guarded by a mutex.
 * mainScreen hands out the screen held now, and configureMainScreen swaps in a new one and passes
 * its scale on to image contexts.
 */
#include "platform/uikit/ui_screen.h"

#include <mutex>

#include "platform/foundation/platform_environment.h"
#include "platform/uikit/ui_graphics_image_context.h"

namespace {

struct MainScreen {
  std::mutex mutex;
  std::shared_ptr<UIScreen> screen = std::make_shared<UIScreen>(CGSizeMake(375, 812), 1);
};

MainScreen& mainScreenPart() {
  return platform::Environment::current().part<MainScreen>();
}

}  // namespace

std::shared_ptr<UIScreen> UIScreen::mainScreen() {
  MainScreen& main = mainScreenPart();
  std::lock_guard lock(main.mutex);
  return main.screen;
}

namespace platform {

void configureMainScreen(const CGSize& sizeInPoints, CGFloat scale) {
  // A zero or negative scale falls back to 1, so passing 0 gives a 1x screen.
  const CGFloat checkedScale = scale > 0 ? scale : 1;
  {
    MainScreen& main = mainScreenPart();
    std::lock_guard lock(main.mutex);
    main.screen = std::make_shared<UIScreen>(sizeInPoints, checkedScale);
  }
  // Image contexts of scale 0 draw at the screen's scale.
  setMainScreenScale(checkedScale);
}

}  // namespace platform
