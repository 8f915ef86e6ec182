#include "platform/uikit/ui_screen.h"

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
  mainScreenSlot() = std::make_shared<UIScreen>(sizeInPoints, scale > 0 ? scale : 1);
}

}  // namespace platform
