/*
 * Implements the home screen's controller. It picks the background image by screen height, hides
 * the navigation bar, pushes the category list when Get Started is tapped and counts each tap
 * toward a store-review request, and opens the maker's page from the bundle's settings. It is also
 * the delegate of a single process-wide image picker, which imagePicker creates once. The views it
 * touches arrive from the home scene builder through setters, so each accessor is checked for null
 * before use.
 */
#include "screens/home_view_controller.h"

#include <iostream>
#include <mutex>

#include "platform/foundation/ns_bundle.h"
#include "platform/foundation/ns_url.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_navigation_bar.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_storyboard.h"
#include "review/app_opened_count.h"

namespace {

// The address of the maker's page, from the bundle's settings.
constexpr const char* kMakerPageKey = "MakerPageURL";

CGFloat mainScreenHeight() {
  return CGRectGetHeight(UIScreen::mainScreen()->bounds());
}

}  // namespace

// std::call_once creates the picker exactly once, even if the first calls race, and every call
// returns that same instance.
std::shared_ptr<UIImagePickerController> imagePicker() {
  static std::once_flag once;
  static std::shared_ptr<UIImagePickerController> picker;
  std::call_once(once, [] { picker = std::make_shared<UIImagePickerController>(); });
  return picker;
}

// The screen height is read once, at construction, and kept for choosing the background.
HomeViewController::HomeViewController(NSCoder& coder)
    : UIViewController(coder), height_(mainScreenHeight()) {}

HomeViewController::HomeViewController(std::optional<std::string> nibName, NSBundle* bundle)
    : UIViewController(std::move(nibName), bundle), height_(mainScreenHeight()) {}

UIStatusBarStyle HomeViewController::preferredStatusBarStyle() const {
  return UIStatusBarStyleLightContent;
}

void HomeViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  setNeedsStatusBarAppearanceUpdate();
  // Screens 812 points or taller use the X background; a 667-point screen, for example, gets
  // "homebg".
  const char* background = height_ >= 812.0 ? "homebgX" : "homebg";
  if (auto view = homeBg())
    view->setImage(UIImage::imageNamed(background));
}

void HomeViewController::viewWillAppear(bool) {
  UIViewController::viewWillAppear(true);
  // The delegate is set again on every appearance so that the shared picker reports to this
  // controller.
  if (auto picker = imagePicker()) {
    picker->setDelegate(sharedAs<HomeViewController>());
  }
  // The scene draws no navigation bar of its own, so it is hidden here for the home screen.
  if (auto navigation = navigationController())
    navigation->navigationBar()->setHidden(true);
  if (auto button = premiumBtn()) {
    button->setImage(UIImage::imageNamed("moreHome"), UIControlStateNormal);
  }
}

void HomeViewController::getStartedBtn(UIResponder*) {
  const auto board = storyboard();
  // Yields nullptr when there is no storyboard, and in that case nothing is pushed.
  auto categories =
      board ? board->instantiateViewControllerWithIdentifier("QuotesCategoryView") : nullptr;
  if (categories) {
    categories->setModalPresentationStyle(UIModalPresentationCurrentContext);
    if (auto navigation = navigationController()) {
      navigation->pushViewController(categories, true);
    }
  }
  // The tap is counted even when no screen was pushed.
  incrementAppOpenedCount();
}

void HomeViewController::premiumBtn(UIResponder*) {
  const auto address = NSBundle::mainBundle()->objectForInfoDictionaryKey(kMakerPageKey);
  // A missing key becomes an empty string, and if no URL can be made from it the method returns
  // without opening anything.
  const auto url = NSURL::URLWithString(address.value_or(""));
  if (!url)
    return;
  UIApplication::sharedApplication()->openURL(url, {}, nullptr);
}

void HomeViewController::imagePickerControllerDidCancel(
    const std::shared_ptr<UIImagePickerController>&) {
  dismissViewControllerAnimated(true, nullptr);
}

void HomeViewController::didFinishPickingMediaWithInfo(
    const std::shared_ptr<UIImagePickerController>&,
    const std::map<UIImagePickerControllerInfoKey, std::any>& info) {
  const auto found = info.find(UIImagePickerControllerOriginalImage);
  [[maybe_unused]] const auto image =
      found != info.end() ? std::any_cast<std::shared_ptr<UIImage>>(&found->second) : nullptr;
  // The picked image is looked up but not used; the picker is simply dismissed.
  dismissViewControllerAnimated(true, [] {});
}
