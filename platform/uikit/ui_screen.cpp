#include "platform/uikit/ui_screen.h"

#include "platform/uikit/ui_graphics_image_context.h"

namespace {

std::shared_ptr<UIScreen>& mainScreenSlot() {
  static std::shared_ptr<UIScreen> screen = std::make_shared<UIScreen>(CGSizeMake(375, 812), 1);
  return screen;
}

}  // namespace

std::shared_ptr<UIScreen> UIScreen::mainScreen() {
  return mainScreenSlot();
}

namespace platform {

void configureMainScreen(const CGSize& sizeInPoints, CGFloat scale) {
  const CGFloat checkedScale = scale > 0 ? scale : 1;
  mainScreenSlot() = std::make_shared<UIScreen>(sizeInPoints, checkedScale);
  // Image contexts of scale 0 draw at the screen's scale.
  setMainScreenScale(checkedScale);
}

}  // namespace platform
