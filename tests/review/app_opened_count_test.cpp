/*
 * Tests the review rule built on the count stored under kAppOpenedCountKey. It covers which stored
 * values ask for a store review, print a count line, or do neither, and how incrementing treats a
 * missing, foreign or maximal value. It also covers which scene receives a review on each system
 * version. The fixture swaps the store review service for a recorder of requested scenes and
 * installs a fresh shared application. Each test writes the defaults file, calls
 * requestReviewIfNeeded, incrementAppOpenedCount or requestStoreReview, and checks the recorded
 * requests and the stored value.
 */
#include "review/app_opened_count.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/foundation/ns_process_info.h"
#include "platform/store/sk_store_review_controller.h"
#include "platform/uikit/ui_application.h"
#include "tests/support/test_environment.h"

namespace {

using testing_support::TestEnvironment;

// A recording store and an application with scenes, in an environment of the test's own.
class ReviewRule : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorder captures this and appends each requested scene, which is null when the review
    // is asked without one.
    platform::setStoreReviewService(
        [this](const std::shared_ptr<UIWindowScene>& scene) { requests_.push_back(scene); });
    application_ = std::make_shared<UIApplication>();
    UIApplication::setSharedApplication(application_);
  }

  template <class Scene>
  std::shared_ptr<Scene> connect(UISceneActivationState state) {
    // Each scene gets its own application-role session. The order of connection is the order
    // searched for a review.
    auto scene = std::make_shared<Scene>(
        std::make_shared<UISceneSession>(UIWindowSceneSessionRoleApplication));
    scene->setActivationState(state);
    application_->addConnectedScene(scene);
    return scene;
  }

  std::optional<NSDefaultsValue> stored() {
    return NSUserDefaults::standardUserDefaults()->valueForKey(kAppOpenedCountKey);
  }

  // Capturing stdout around the check returns exactly the line it printed, or an empty string.
  std::string checkPrinting() {
    ::testing::internal::CaptureStdout();
    requestReviewIfNeeded();
    return ::testing::internal::GetCapturedStdout();
  }

  TestEnvironment environment_;
  std::vector<std::shared_ptr<UIWindowScene>> requests_;
  std::shared_ptr<UIApplication> application_;
};

TEST_F(ReviewRule, StoredValueDecidesBetweenReviewAndCountLine) {
  connect<UIWindowScene>(UISceneActivationState::foregroundActive);
  struct Case {
    const char* json;
    bool review;
    const char* printed;
    std::optional<NSDefaultsValue> after;
  };
  const auto count = [](std::int64_t n) { return std::optional<NSDefaultsValue>(n); };
  // A review is asked at 0, 2, 5, 15, -10 and 10.0, and a count line is printed at 1, 7, 12 and
  // -3. A missing key, a string, a non-whole number or a boolean does neither and leaves 1 stored.
  // Whole-number values stay as they were, and 10.0 keeps its floating kind.
  const Case cases[] = {
      {"{}", false, "", count(1)},
      {R"({"APP_OPENED_COUNT": 1})", false, "App run count is : 1\n", count(1)},
      {R"({"APP_OPENED_COUNT": 2})", true, "", count(2)},
      {R"({"APP_OPENED_COUNT": 0})", true, "", count(0)},
      {R"({"APP_OPENED_COUNT": 5})", true, "", count(5)},
      {R"({"APP_OPENED_COUNT": 7})", false, "App run count is : 7\n", count(7)},
      {R"({"APP_OPENED_COUNT": 12})", false, "App run count is : 12\n", count(12)},
      {R"({"APP_OPENED_COUNT": 15})", true, "", count(15)},
      {R"({"APP_OPENED_COUNT": -10})", true, "", count(-10)},
      {R"({"APP_OPENED_COUNT": -3})", false, "App run count is : -3\n", count(-3)},
      {R"({"APP_OPENED_COUNT": 10.0})", true, "", std::optional<NSDefaultsValue>(10.0)},
      {R"({"APP_OPENED_COUNT": "five"})", false, "", count(1)},
      {R"({"APP_OPENED_COUNT": 2.5})", false, "", count(1)},
      {R"({"APP_OPENED_COUNT": true})", false, "", count(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    environment_.writeDefaultsFile(c.json);
    // Requests are cleared because the recorder keeps accumulating across cases.
    requests_.clear();
    EXPECT_EQ(checkPrinting(), c.printed);
    EXPECT_EQ(requests_.size(), c.review ? 1u : 0u);
    EXPECT_EQ(stored(), c.after);
  }
}

TEST_F(ReviewRule, IncrementStartsAtOneReplacesOtherKindsAndStopsAtTheTop) {
  struct Case {
    const char* json;
    std::int64_t after;
  };
  // A missing key becomes 1 and text is replaced by 1. 4.0 becomes the integer 5, and the largest
  // 64-bit value stays where it is instead of wrapping.
  const Case cases[] = {
      {"{}", 1},
      {R"({"APP_OPENED_COUNT": 1})", 2},
      {R"({"APP_OPENED_COUNT": "text"})", 1},
      {R"({"APP_OPENED_COUNT": 4.0})", 5},
      {R"({"APP_OPENED_COUNT": 9223372036854775807})", 9223372036854775807},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    environment_.writeDefaultsFile(c.json);
    incrementAppOpenedCount();
    EXPECT_EQ(stored(), std::optional<NSDefaultsValue>(c.after));
  }
}

// Checking without a tap leaves the count alone. Both checks at 1 print the line, and both checks
// at 2 ask for a review.
TEST_F(ReviewRule, OpeningSeveralReadersWithoutATapAppliesTheRuleToTheSameCount) {
  connect<UIWindowScene>(UISceneActivationState::foregroundActive);
  incrementAppOpenedCount();
  EXPECT_EQ(checkPrinting(), "App run count is : 1\n");
  EXPECT_EQ(checkPrinting(), "App run count is : 1\n");
  incrementAppOpenedCount();
  requestReviewIfNeeded();
  requestReviewIfNeeded();
  EXPECT_EQ(requests_.size(), 2u);
  EXPECT_EQ(stored(), std::optional<NSDefaultsValue>(std::int64_t{2}));
}

TEST_F(ReviewRule, ReviewGoesToTheFirstForegroundActiveSceneOnlyIfItIsAWindowScene) {
  // From version 14 on, the background scene is skipped and the first foreground-active window
  // scene gets the review. The second active scene is never reached.
  NSProcessInfo::processInfo().setOperatingSystemVersion({14, 0, 0});
  connect<UIWindowScene>(UISceneActivationState::background);
  const auto active = connect<UIWindowScene>(UISceneActivationState::foregroundActive);
  connect<UIWindowScene>(UISceneActivationState::foregroundActive);
  requestStoreReview();
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0], active);
}

TEST_F(ReviewRule, NoForegroundActiveSceneOrAPlainSceneFirstAsksNothing) {
  NSProcessInfo::processInfo().setOperatingSystemVersion({17, 0, 0});
  connect<UIWindowScene>(UISceneActivationState::foregroundInactive);
  requestStoreReview();
  EXPECT_TRUE(requests_.empty());
  // A plain active scene ahead of the window scene ends the search, so nothing is asked.
  connect<UIScene>(UISceneActivationState::foregroundActive);
  connect<UIWindowScene>(UISceneActivationState::foregroundActive);
  requestStoreReview();
  EXPECT_TRUE(requests_.empty()) << "the search stops at the first foreground-active scene";
}

TEST_F(ReviewRule, BeforeSystem14TheReviewIsAskedWithoutAScene) {
  // Below version 14, one request goes out with a null scene even though no scene is connected.
  NSProcessInfo::processInfo().setOperatingSystemVersion({13, 7, 0});
  requestStoreReview();
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0], nullptr);
}

}  // namespace
