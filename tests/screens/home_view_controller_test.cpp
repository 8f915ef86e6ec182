/*
 * Tests the home screen controller against a private bundle built in a temporary folder. Suite
 * setup writes blank PNG assets of different sizes and registers a storyboard whose initial
 * navigation scene wraps a Home scene wired to a background image view and a button. Each test
 * gets the screen through instantiate(), which loads the view and runs one appearance transition.
 * The tests then check the background chosen for each screen height, what appearing does to the
 * bar, the button picture and the shared image picker, the count Get Started keeps in user
 * defaults, and which maker page addresses reach the recording URL opener.
 */
#include "screens/home_view_controller.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/foundation/ns_bundle.h"
#include "platform/foundation/run_loop.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_storyboard.h"
#include "review/app_opened_count.h"
#include "tests/support/diagnostic_recorder.h"
#include "tests/support/test_environment.h"

namespace {

namespace fs = std::filesystem;

// A bundle of its own: the two home backgrounds (told apart by their sizes), the button's
// picture and a manifest whose maker's page address each test chooses.
class HomeScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps separate test processes from sharing one folder; TearDownTestSuite
    // removes the folder and everything in it.
    folder_ = fs::temp_directory_path() / ("home-test-" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "assets");
    // The surfaces are never drawn on, so each PNG is blank and only its dimensions differ.
    writePng("homebg", 10, 10);
    writePng("homebgX", 20, 20);
    writePng("moreHome", 30, 10);
    // Marking the navigation scene initial makes instantiateInitialViewController return it, with
    // the Home scene as its root.
    platform::StoryboardRegistry::add("HomeTest", "Navigation", platform::navigationScene("Home"),
                                      platform::SceneEntry::initial);
    platform::StoryboardRegistry::add(
        "HomeTest", "Home", platform::scene<HomeViewController>([](HomeViewController& home) {
          auto root = std::make_shared<UIView>(CGRectMake(0, 0, 375, 812));
          auto background = std::make_shared<UIImageView>(root->bounds());
          auto button = std::make_shared<UIButton>(CGRectMake(0, 700, 200, 50));
          root->addSubview(background);
          root->addSubview(button);
          home.setHomeBg(background);
          home.setPremiumBtn(button);
          return root;
        }));
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  void SetUp() override {
    platform::setMainBundlePath(folder_.string());
    // The opener records each URL and reports success at once, so premiumBtn tests can count what
    // was handed on without anything leaving the process.
    platform::setURLOpener([this](const std::string& url, std::function<void(bool)> done) {
      opened_.push_back(url);
      done(true);
    });
    application_ = std::make_shared<UIApplication>();
    UIApplication::setSharedApplication(application_);
    // Every test starts from a valid maker page; setMakerPage rewrites Info.json, so a test can
    // change the address between button presses.
    setMakerPage("https://store.example.com/us/developer/maker/id1?ign-mpt=uo%3D2");
  }

  static void writePng(const char* name, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_write_to_png(surface,
                               (folder_ / "assets" / (std::string(name) + ".png")).c_str());
    cairo_surface_destroy(surface);
  }
  static void setMakerPage(const std::string& address) {
    std::ofstream(folder_ / "Info.json")
        << R"({"settings": {"MakerPageURL": ")" << address << "\"}}";
  }

  std::shared_ptr<UINavigationController> instantiate() {
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(
        UIStoryboard::storyboardWithName("HomeTest", nullptr)->instantiateInitialViewController());
    // Touching view() loads the hierarchy, and the begin/end pair then drives the top controller's
    // appearance callbacks without putting it in a window.
    navigation->view();
    navigation->topViewController()->beginAppearanceTransition(true, false);
    navigation->topViewController()->endAppearanceTransition();
    return navigation;
  }
  static std::shared_ptr<HomeViewController> home(
      const std::shared_ptr<UINavigationController>& n) {
    return std::dynamic_pointer_cast<HomeViewController>(n->topViewController());
  }
  // An empty optional means no count has been stored under the key.
  std::optional<NSDefaultsValue> count() {
    return NSUserDefaults::standardUserDefaults()->valueForKey(kAppOpenedCountKey);
  }

  static inline fs::path folder_;
  testing_support::TestEnvironment environment_;
  std::shared_ptr<UIApplication> application_;
  std::vector<std::string> opened_;
};

TEST_F(HomeScreen, BackgroundFollowsTheScreenHeightWith812TakingTheTallPicture) {
  const struct {
    CGFloat height;
    const char* picture;
  } cases[] = {{667, "homebg"}, {811, "homebg"}, {812, "homebgX"}, {896, "homebgX"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    // The screen is configured before instantiate, so the controller sees the new height when its
    // view loads and appears.
    platform::configureMainScreen({375, c.height}, 1);
    const auto navigation = instantiate();
    const auto picture = home(navigation)->homeBg()->image();
    ASSERT_TRUE(picture);
    // Compares the view's image with what imageNamed returns for the expected asset name.
    EXPECT_EQ(picture, UIImage::imageNamed(c.picture));
  }
}

TEST_F(HomeScreen, EveryAppearanceHidesTheBarSetsTheButtonPictureAndKeepsOnePicker) {
  const auto navigation = instantiate();
  const auto screen = home(navigation);
  // The picker is process-wide, and the first appearance must already have made the home screen
  // its delegate.
  const auto picker = imagePicker();
  EXPECT_EQ(picker->delegate(), screen);
  EXPECT_TRUE(navigation->navigationBar()->isHidden());
  EXPECT_EQ(screen->premiumBtn()->imageForState(UIControlStateNormal),
            UIImage::imageNamed("moreHome"));

  // Both effects are undone by hand, so the second viewWillAppear must redo them instead of
  // relying on the first appearance.
  navigation->navigationBar()->setHidden(false);
  screen->premiumBtn()->setImage(nullptr, UIControlStateNormal);
  screen->viewWillAppear(false);
  EXPECT_TRUE(navigation->navigationBar()->isHidden());
  EXPECT_EQ(screen->premiumBtn()->imageForState(UIControlStateNormal),
            UIImage::imageNamed("moreHome"));
  EXPECT_EQ(imagePicker(), picker) << "one picker for the process";
}

TEST_F(HomeScreen, GetStartedWithoutTheCategorySceneShowsNothingSaysSoAndStillCounts) {
  const auto navigation = instantiate();
  // The recorder starts after instantiate, so it counts only the diagnostics caused by the button.
  testing_support::DiagnosticRecorder recorder;
  // The test storyboard has no QuotesCategoryView scene. The push therefore fails with one
  // diagnostic naming it and nothing added to the stack, yet the count still becomes 1.
  home(navigation)->getStartedBtn(nullptr);
  EXPECT_EQ(recorder.lines().size(), 1u) << recorder.text();
  EXPECT_EQ(recorder.countOf("QuotesCategoryView"), 1u);
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  EXPECT_EQ(count(), std::optional<NSDefaultsValue>(std::int64_t{1}));
}

TEST_F(HomeScreen, GetStartedOutsideANavigationControllerStillCounts) {
  // Built in code with no navigation controller. Each press still raises the stored count, giving
  // 2 after two presses.
  auto screen = std::make_shared<HomeViewController>(std::nullopt, nullptr);
  screen->getStartedBtn(nullptr);
  screen->getStartedBtn(nullptr);
  EXPECT_EQ(count(), std::optional<NSDefaultsValue>(std::int64_t{2}));
}

TEST_F(HomeScreen, SecondButtonHandsTheMakersPageToTheDesktopOnlyWhenItIsAURL) {
  const auto screen = home(instantiate());
  // The valid page from SetUp reaches the opener unchanged, percent escape included.
  screen->premiumBtn(nullptr);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], "https://store.example.com/us/developer/maker/id1?ign-mpt=uo%3D2");

  // Free text, an empty string, an unescaped space and a malformed percent escape are each
  // rejected, so the opener's record stays at one entry.
  for (const char* address : {"not a url", "", "https://store.example.com/a b", "https://x/%zz"}) {
    SCOPED_TRACE(address);
    setMakerPage(address);
    screen->premiumBtn(nullptr);
  }
  EXPECT_EQ(opened_.size(), 1u) << "an address that is not a URL opens nothing";
}

}  // namespace
