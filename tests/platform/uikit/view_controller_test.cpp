/*
 * Drives UIViewController and UINavigationController through a test window, recording each
 * screen's lifecycle callbacks in one shared log to check their order across pushes, pops,
 * presentations, dismissals and edge swipes. Animated transitions finish only as the fixture's
 * host advances, so tests read the log before and after. Further tests check the pop gesture's
 * thresholds, the Back button, the release of a presentation cycle and which screen sets the
 * status bar style.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_view_controller.h"
#include "tests/support/window_fixture.h"

namespace {

using Log = std::vector<std::string>;

// Writes its life into a shared log, as "<name> <event>".
class Screen : public UIViewController {
 public:
  // Every Screen of one fixture writes into the same log, so the order of events across screens
  // can be compared.
  Screen(std::string name, std::shared_ptr<Log> log)
      : UIViewController(std::nullopt, nullptr), name_(std::move(name)), log_(std::move(log)) {}

  void viewDidLoad() override { note("load"); }
  void viewWillAppear(bool) override { note("will-appear"); }
  void viewDidAppear(bool) override { note("did-appear"); }
  void viewWillDisappear(bool) override { note("will-disappear"); }
  void viewDidDisappear(bool) override { note("did-disappear"); }
  // Returns the mutable style field, so a test can change it and then ask for an appearance
  // update.
  UIStatusBarStyle preferredStatusBarStyle() const override { return style; }

  UIStatusBarStyle style = UIStatusBarStyleDefault;
  // A strong reference, as a presented screen holds its delegate.
  std::shared_ptr<UIViewController> delegate;

 private:
  void note(const char* event) { log_->push_back(name_ + " " + event); }
  std::string name_;
  std::shared_ptr<Log> log_;
};

struct Controllers : ::testing::Test {
  WindowFixture fixture;
  std::shared_ptr<Log> log = std::make_shared<Log>();

  std::shared_ptr<Screen> screen(const std::string& name) {
    return std::make_shared<Screen>(name, log);
  }
  // Hands over the log and leaves it empty, so each check sees only events since the previous
  // take.
  Log take() { return std::exchange(*log, {}); }
};

// Asking for view twice loads once; each push uses a new list screen, which therefore loads again,
// and every switch sends both will-events before either did-event.
TEST_F(Controllers, ViewLoadsOnceButAppearsEveryTime) {
  auto home = screen("home");
  auto navigation = std::make_shared<UINavigationController>(home);
  home->view();
  home->view();
  EXPECT_EQ(take(), Log{"home load"});
  fixture.window->setRootViewController(navigation);
  EXPECT_EQ(take(), (Log{"home will-appear", "home did-appear"}));
  for (int i = 0; i < 2; ++i) {
    navigation->pushViewController(screen("list"), false);
    navigation->popViewControllerAnimated(false);
  }
  EXPECT_EQ(take(),
            (Log{"list load", "home will-disappear", "list will-appear", "home did-disappear",
                 "list did-appear", "list will-disappear", "home will-appear", "list did-disappear",
                 "home did-appear", "list load", "home will-disappear", "list will-appear",
                 "home did-disappear", "list did-appear", "list will-disappear", "home will-appear",
                 "list did-disappear", "home did-appear"}));
}

TEST_F(Controllers, AnimatedPushSlidesInAndEndsTheAppearancesWhenItArrives) {
  auto home = screen("home");
  auto navigation = std::make_shared<UINavigationController>(home);
  fixture.window->setRootViewController(navigation);
  take();
  auto list = screen("list");
  // An animated push updates the stack and the child's navigationController at once, but only the
  // will-events are sent until the slide ends.
  navigation->pushViewController(list, true);
  EXPECT_EQ(navigation->topViewController(), list);
  EXPECT_EQ(list->navigationController(), navigation);
  EXPECT_EQ(take(), (Log{"list load", "home will-disappear", "list will-appear"}));
  // 0.1 seconds in, the new view is partway across, its x between 0 and 375; by 0.5 the slide is
  // done, the did-events arrive and the covered view leaves the view tree.
  fixture.host.advance(0.1);
  const CGFloat x = list->view()->presentationFrame().origin.x;
  EXPECT_GT(x, 0);
  EXPECT_LT(x, 375);
  fixture.host.advance(0.4);
  EXPECT_EQ(take(), (Log{"home did-disappear", "list did-appear"}));
  EXPECT_EQ(list->view()->presentationFrame().origin.x, 0);
  EXPECT_FALSE(home->view()->superview());  // off screen, out of the tree

  // Pop returns the popped screen, which keeps its navigationController until the animation ends;
  // popping with only the root left returns null.
  EXPECT_EQ(navigation->popViewControllerAnimated(true), list);
  EXPECT_EQ(list->navigationController(), navigation);  // until it has gone
  fixture.host.advance(0.5);
  EXPECT_EQ(take(), (Log{"list will-disappear", "home will-appear", "list did-disappear",
                         "home did-appear"}));
  EXPECT_EQ(list->navigationController(), nullptr);
  EXPECT_EQ(navigation->popViewControllerAnimated(true), nullptr);  // the root stays
}

TEST_F(Controllers, BarBackButtonPops) {
  auto navigation = std::make_shared<UINavigationController>(screen("home"));
  fixture.window->setRootViewController(navigation);
  navigation->pushViewController(screen("list"), false);
  // tap reports whether something titled Back was hit; with the bar hidden there is nothing to
  // tap.
  ASSERT_TRUE(fixture.host.tap("Back"));
  fixture.host.advance(0.5);
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  navigation->navigationBar()->setHidden(true);
  navigation->pushViewController(screen("list"), false);
  EXPECT_FALSE(fixture.host.tap("Back"));
}

// picker holds navigation through delegate while navigation presents picker, a cycle; after
// dismissal picker must be freed, and navigation once the window and the test let go of it.
TEST_F(Controllers, PresentAndDismissInOrderThenLetGoOfTheCycle) {
  auto home = screen("home");
  auto navigation = std::make_shared<UINavigationController>(home);
  fixture.window->setRootViewController(navigation);
  take();
  std::weak_ptr<Screen> weakPicker;
  std::weak_ptr<UINavigationController> weakNavigation = navigation;
  {
    auto picker = screen("picker");
    picker->setModalPresentationStyle(UIModalPresentationCurrentContext);
    picker->delegate = navigation;  // presented -> delegate -> presenter
    weakPicker = picker;
    bool presented = false;
    // Presented from home, yet the test expects navigation as the presenter; the completion runs
    // only when the animation ends.
    home->presentViewController(picker, true, [&] { presented = true; });
    EXPECT_EQ(take(), (Log{"picker load", "home will-disappear", "picker will-appear"}));
    fixture.host.advance(0.5);
    EXPECT_TRUE(presented);
    EXPECT_EQ(take(), (Log{"home did-disappear", "picker did-appear"}));
    EXPECT_EQ(picker->presentingViewController(), navigation);
    EXPECT_EQ(home->presentedViewController(), picker);
  }
  bool dismissed = false;
  weakPicker.lock()->dismissViewControllerAnimated(true, [&] { dismissed = true; });
  fixture.host.advance(0.5);
  EXPECT_TRUE(dismissed);
  EXPECT_EQ(take(), (Log{"picker will-disappear", "home will-appear", "picker did-disappear",
                         "home did-appear"}));
  EXPECT_EQ(home->presentedViewController(), nullptr);
  EXPECT_TRUE(weakPicker.expired());
  fixture.window->setRootViewController(nullptr);
  navigation.reset();
  home.reset();
  EXPECT_TRUE(weakNavigation.expired());
}

// A screen outside any window cannot present: neither side records the other.
TEST_F(Controllers, PresentingFromAScreenNotInAWindowShowsNothing) {
  auto loose = screen("loose");
  auto other = screen("other");
  loose->presentViewController(other, false, nullptr);
  EXPECT_EQ(loose->presentedViewController(), nullptr);
  EXPECT_EQ(other->presentingViewController(), nullptr);
}

// Starts each test with list pushed over home, two screens on the stack.
struct EdgeSwipe : Controllers {
  std::shared_ptr<Screen> home = screen("home");
  std::shared_ptr<UINavigationController> navigation =
      std::make_shared<UINavigationController>(home);

  void SetUp() override {
    fixture.window->setRootViewController(navigation);
    navigation->pushViewController(screen("list"), false);
  }
};

TEST_F(EdgeSwipe, PopsPastTheMiddleOrWithSpeedOnlyWhileEnabled) {
  struct Case {
    const char* name;
    bool enabled;
    CGFloat fromX, toX;
    double duration;
    bool pops;
  };
  // Drags start at x 5 unless testing the edge rule; at a slow pace 150 stays short and 250 passes
  // the middle, while 115 points in 0.1 seconds pops by speed alone.
  constexpr Case cases[] = {
      {"slow past the middle", true, 5, 250, 1.0, true},
      {"slow short of the middle", true, 5, 150, 1.0, false},
      {"quick flick", true, 5, 120, 0.1, true},
      {"not from the edge", true, 60, 330, 1.0, false},
      {"disabled", false, 5, 330, 1.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    navigation->interactivePopGestureRecognizer()->setEnabled(c.enabled);
    fixture.host.drag(CGPointMake(c.fromX, 400), CGPointMake(c.toX, 400), c.duration);
    fixture.host.advance(0.5);
    EXPECT_EQ(navigation->viewControllers().size(), c.pops ? 1u : 2u);
    // Whether or not it popped, the top view settles at x 0.
    EXPECT_EQ(navigation->topViewController()->view()->presentationFrame().origin.x, 0);
    // Restores two screens for the next case.
    if (c.pops)
      navigation->pushViewController(screen("list"), false);
  }
}

// A drag of 95 points over a second is cancelled: the pop's will-events are sent, then reversed,
// and only list's appearance completes.
TEST_F(EdgeSwipe, ACancelledSwipeGivesTheAppearancesBack) {
  take();
  fixture.host.drag(CGPointMake(5, 400), CGPointMake(100, 400), 1.0);
  fixture.host.advance(0.5);
  EXPECT_EQ(take(), (Log{"list will-disappear", "home will-appear", "home will-disappear",
                         "list will-appear", "list did-appear", "home did-disappear"}));
}

TEST_F(Controllers, StatusBarFollowsTheTopScreenAfterAnUpdateRequest) {
  auto home = screen("home");
  auto navigation = std::make_shared<UINavigationController>(home);
  home->view()->setBackgroundColor(UIColor::colorWithWhite(0.5, 1));
  navigation->navigationBar()->setHidden(true);
  fixture.window->setRootViewController(navigation);
  // A pixel inside the battery's charge, at the right of the status bar.
  auto glyph = [&] {
    // Renders a frame before reading the pixel, so it reflects the current style.
    fixture.host.frame();
    return fixture.host.pixel(340, 22);
  };
  EXPECT_EQ(glyph(), (platform::Pixel{0, 0, 0, 255}));
  // Changing the style alone does nothing until setNeedsStatusBarAppearanceUpdate; light content
  // then turns the glyph white.
  home->style = UIStatusBarStyleLightContent;
  EXPECT_EQ(fixture.window->statusBarStyle(), UIStatusBarStyleDefault);  // not asked yet
  home->setNeedsStatusBarAppearanceUpdate();
  EXPECT_EQ(glyph(), (platform::Pixel{255, 255, 255, 255}));
  auto list = screen("list");
  // Pushing list, whose style is the default, switches the bar without a request; under the dark
  // override the default glyph is drawn white.
  navigation->pushViewController(list, false);
  EXPECT_EQ(fixture.window->statusBarStyle(), UIStatusBarStyleDefault);
  fixture.window->setOverrideUserInterfaceStyle(UIUserInterfaceStyleDark);
  list->view()->setBackgroundColor(UIColor::colorWithWhite(0.5, 1));
  EXPECT_EQ(glyph(), (platform::Pixel{255, 255, 255, 255}));
}

TEST_F(Controllers, ADismissalGivesTheStatusBarBackAsItStarts) {
  auto reader = screen("reader");
  reader->style = UIStatusBarStyleLightContent;
  fixture.window->setRootViewController(reader);
  fixture.host.frame();
  auto picker = screen("picker");
  picker->setModalPresentationStyle(UIModalPresentationCurrentContext);
  reader->presentViewController(picker, true, nullptr);
  fixture.host.advance(0.5);
  EXPECT_EQ(fixture.window->statusBarStyle(), UIStatusBarStyleDefault);
  // The bar takes the reader's style as soon as dismissal starts, while isBeingDismissed is true,
  // not when the animation ends.
  picker->dismissViewControllerAnimated(true, nullptr);
  EXPECT_TRUE(picker->isBeingDismissed());
  EXPECT_EQ(fixture.window->statusBarStyle(), UIStatusBarStyleLightContent);
  fixture.host.advance(0.5);
  EXPECT_FALSE(picker->isBeingDismissed());
  EXPECT_FALSE(reader->presentedViewController());
  EXPECT_EQ(fixture.window->statusBarStyle(), UIStatusBarStyleLightContent);
}

}  // namespace
