/*
 * Builds the home screen in code and registers two scenes in the main storyboard. The first is a
 * navigation scene, marked initial, whose root is "HomeViewController"; the second is that home
 * scene, built by buildHome. buildHome lays a background image view over the whole screen and
 * places Get Started and a second button near the bottom, both aimed at the controller through a
 * shared pointer. The background view and the second button are handed to the controller, and this
 * builder gives them no image or title.
 */
#include <memory>

#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_storyboard.h"
#include "resources/storyboard/main_storyboard.h"
#include "resources/storyboard/scene_registrations.h"
#include "screens/home_view_controller.h"

namespace {

constexpr UIViewAutoresizing kFill =
    UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
// Keeps a button at a fixed distance from the bottom and centred horizontally when the root view
// resizes.
constexpr UIViewAutoresizing kBottomCentre = UIViewAutoresizingFlexibleLeftMargin |
                                             UIViewAutoresizingFlexibleRightMargin |
                                             UIViewAutoresizingFlexibleTopMargin;

// Requires home to be owned by a shared_ptr; shared_from_this throws otherwise.
std::shared_ptr<HomeViewController> shared(HomeViewController& home) {
  return std::static_pointer_cast<HomeViewController>(home.shared_from_this());
}

// The home screen: the background picture (which carries the title) over the whole screen, Get
// Started and the button to the maker's page near the bottom.
std::shared_ptr<UIView> buildHome(HomeViewController& home) {
  const CGRect bounds = UIScreen::mainScreen()->bounds();
  const CGFloat width = CGRectGetWidth(bounds);
  const CGFloat height = CGRectGetHeight(bounds);
  auto root = std::make_shared<UIView>(bounds);
  root->setBackgroundColor(UIColor::blackColor());

  auto background = std::make_shared<UIImageView>(bounds);
  background->setContentMode(UIViewContentModeScaleAspectFill);
  background->setClipsToBounds(true);
  background->setAutoresizingMask(kFill);
  root->addSubview(background);
  home.setHomeBg(background);

  // The button is 260 by 56, centred, with its top 190 points above the bottom; on a
  // 667-point-tall screen that puts it at y = 477.
  auto getStarted =
      std::make_shared<UIButton>(CGRectMake((width - 260) / 2, height - 190, 260, 56));
  getStarted->setTitle("Get Started", UIControlStateNormal);
  getStarted->setTitleColor(UIColor::colorWithRed(0.16, 0.13, 0.32, 1), UIControlStateNormal);
  getStarted->titleLabel()->setFont(UIFont::fontWithName("Poppins-SemiBold", 20));
  getStarted->setBackgroundColor(UIColor::whiteColor());
  // A radius of half the 56-point height gives the button fully rounded ends.
  getStarted->layer().setCornerRadius(28);
  getStarted->setAccessibilityIdentifier("getStarted");
  getStarted->setAutoresizingMask(kBottomCentre);
  getStarted->addTarget(shared(home), &HomeViewController::getStartedBtn,
                        UIControlEventTouchUpInside);
  root->addSubview(getStarted);

  auto more = std::make_shared<UIButton>(CGRectMake((width - 220) / 2, height - 114, 220, 56));
  more->setAccessibilityIdentifier("moreApps");
  more->setAutoresizingMask(kBottomCentre);
  // The cast selects the overload of premiumBtn that takes a UIResponder*, since the controller
  // also has a premiumBtn accessor with the same name.
  more->addTarget(
      shared(home),
      static_cast<void (HomeViewController::*)(UIResponder*)>(&HomeViewController::premiumBtn),
      UIControlEventTouchUpInside);
  root->addSubview(more);
  home.setPremiumBtn(more);
  return root;
}

}  // namespace

void registerHomeScenes() {
  // Marked initial, so the storyboard opens on this navigation scene with the home scene as its
  // root.
  platform::StoryboardRegistry::add(kMainStoryboard, "NavigationController",
                                    platform::navigationScene("HomeViewController"),
                                    platform::SceneEntry::initial);
  platform::StoryboardRegistry::add(kMainStoryboard, "HomeViewController",
                                    platform::scene<HomeViewController>(buildHome));
}
