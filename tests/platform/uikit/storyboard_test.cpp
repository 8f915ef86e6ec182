/*
 * Checks storyboard scenes that come from a registry. Home is registered under "Test" with
 * buildHome as the builder of its view, and a navigation scene around "Home" is marked initial.
 * The tests expect each instantiation to give new controllers. The view, outlets and actions
 * should be built only once the view loads, here when the window takes the navigation controller
 * as its root. A tap on the built button should reach the wired action, and unknown names should
 * give null with exactly one diagnostic line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/uikit/ui_control.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_storyboard.h"
#include "tests/support/diagnostic_recorder.h"
#include "tests/support/window_fixture.h"

namespace {

// Built from a coder by the registered scene. starts counts calls of the action that buildHome
// wires to the button.
class Home : public UIViewController {
 public:
  explicit Home(NSCoder& coder) : UIViewController(coder) {}
  void startTapped(UIControl*) { ++starts; }

  // The outlet is weak, so it does not keep the button alive. expired() shows whether the view has
  // been built.
  std::weak_ptr<UIControl> startButton;  // outlet
  int starts = 0;
};

std::shared_ptr<UIView> buildHome(Home& home) {
  auto root = std::make_shared<UIView>(CGRectMake(0, 0, 375, 812));
  auto button = std::make_shared<UIControl>(CGRectMake(100, 400, 175, 50));
  button->setAccessibilityIdentifier("start");
  root->addSubview(button);
  home.startButton = button;
  // The target comes from shared_from_this, so home must already be owned by a shared_ptr when the
  // builder runs.
  button->addTarget(std::static_pointer_cast<Home>(home.shared_from_this()), &Home::startTapped,
                    UIControlEventTouchUpInside);
  return root;
}

// Scenes are registered once per process, as the application's resources do at start-up.
const bool registered = [] {
  platform::StoryboardRegistry::add("Test", "Home", platform::scene<Home>(buildHome));
  platform::StoryboardRegistry::add("Test", "Navigation", platform::navigationScene("Home"),
                                    platform::SceneEntry::initial);
  return true;
}();

TEST(Storyboard, InitialSceneIsANavigationControllerAroundANewHome) {
  auto storyboard = UIStoryboard::storyboardWithName("Test", nullptr);
  ASSERT_TRUE(storyboard);
  auto first = std::dynamic_pointer_cast<UINavigationController>(
      storyboard->instantiateInitialViewController());
  auto second = std::dynamic_pointer_cast<UINavigationController>(
      storyboard->instantiateInitialViewController());
  ASSERT_TRUE(first && second);
  auto home = std::dynamic_pointer_cast<Home>(first->topViewController());
  ASSERT_TRUE(home);
  // Each call builds its own tree, so the second navigation controller holds a different Home.
  EXPECT_NE(home, second->topViewController());
  EXPECT_EQ(home->storyboard(), storyboard);
  EXPECT_EQ(home->navigationController(), first);
  EXPECT_TRUE(home->startButton.expired());  // nothing built before the view loads
}

TEST(Storyboard, SceneBuilderMakesTheViewConnectsOutletsAndWiresActions) {
  WindowFixture fixture;
  auto storyboard = UIStoryboard::storyboardWithName("Test", nullptr);
  auto navigation = storyboard->instantiateInitialViewController();
  // Taking the root controller loads the views, which runs buildHome.
  fixture.window->setRootViewController(navigation);
  auto home = std::static_pointer_cast<Home>(
      std::static_pointer_cast<UINavigationController>(navigation)->topViewController());
  ASSERT_FALSE(home->startButton.expired());
  EXPECT_TRUE(home->startButton.lock()->isDescendantOfView(home->view().get()));
  // The host finds the view by its accessibility identifier "start" and taps it.
  ASSERT_TRUE(fixture.host.tap("start"));
  EXPECT_EQ(home->starts, 1);
}

TEST(Storyboard, MissingScenesAndStoryboardsGiveNullAndOneLine) {
  auto storyboard = UIStoryboard::storyboardWithName("Test", nullptr);
  {
    testing_support::DiagnosticRecorder recorder;
    EXPECT_EQ(storyboard->instantiateViewControllerWithIdentifier("QuotesCategoryView"), nullptr);
    EXPECT_EQ(recorder.lines().size(), 1u);
    EXPECT_EQ(recorder.countOf("'QuotesCategoryView'"), 1u);
  }
  testing_support::DiagnosticRecorder recorder;
  EXPECT_EQ(UIStoryboard::storyboardWithName("Nowhere", nullptr), nullptr);
  EXPECT_EQ(recorder.lines().size(), 1u);
  EXPECT_EQ(recorder.countOf("'Nowhere'"), 1u);
}

}  // namespace
