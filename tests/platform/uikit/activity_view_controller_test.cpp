/*
 * Presents a UIActivityViewController over a 375 by 812 screen and checks the sheet and its
 * choices. Each test starts with a cleared pasteboard and an installed URL opener. The opener
 * records every URL and answers with mailHandled, so a test can set mailHandled before tapping to
 * decide whether mail succeeds. The fixture presents the sheet and advances the host clock. It
 * then finds views by accessibility identifier, taps them and checks the pasteboard, the opened
 * URLs and whether the sheet is still presented. A separate test with no fixture checks which
 * screen widths get a popover controller.
 */
#include "platform/uikit/ui_activity_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/activity_sheet_view.h"
#include "platform/uikit/transient_message.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_pasteboard.h"
#include "platform/uikit/ui_screen.h"
#include "tests/support/window_fixture.h"

namespace {

constexpr double kSettle = 0.5;  // longer than the sheet's slide and the backdrop's fade
// Mixes characters that a mailto URL must escape: ampersand, question mark, percent, hash,
// newline, comma and a non-ASCII letter.
const std::string kQuote = "Tom & Jerry? 100% #1\nsecond line, caf\u00e9";

struct ActivitySheet : ::testing::Test {
  ActivitySheet() {
    platform::configureMainScreen(CGSizeMake(375, 812), 1);
    screen->view()->setBackgroundColor(UIColor::whiteColor());
    fixture.window->setRootViewController(screen);
    UIApplication::setSharedApplication(std::make_shared<UIApplication>());
    // The lambda reads mailHandled when it is called, not when it is installed, so a later
    // assignment in a test still takes effect.
    platform::setURLOpener([this](const std::string& url, std::function<void(bool)> done) {
      opened.push_back(url);
      done(mailHandled);
    });
    // Clears the pasteboard so that only a copy made during the test can fill it.
    UIPasteboard::generalPasteboard()->setString(std::nullopt);
  }
  // Removes the opener, whose lambda captures this fixture, and the shared application, so later
  // tests start without them.
  ~ActivitySheet() override {
    platform::setURLOpener(nullptr);
    UIApplication::setSharedApplication(nullptr);
  }

  std::shared_ptr<UIActivityViewController> present() {
    auto sheet =
        std::make_shared<UIActivityViewController>(std::vector<std::string>{kQuote}, nullptr);
    screen->presentViewController(sheet, true, nullptr);
    return sheet;
  }

  WindowFixture fixture;
  std::shared_ptr<UIViewController> screen =
      std::make_shared<UIViewController>(std::nullopt, nullptr);
  std::vector<std::string> opened;
  bool mailHandled = true;
};

TEST_F(ActivitySheet, SlidesUpFromTheBottomShowingTheTextUnchanged) {
  const auto sheet = present();
  const auto card = fixture.host.findView("activitySheet");
  ASSERT_TRUE(card);
  // One sample early in the slide and one after kSettle show that the card's y origin decreased,
  // meaning it rose.
  fixture.host.advance(0.05);
  const CGFloat early = card->presentationFrame().origin.y;
  fixture.host.advance(kSettle);
  const CGRect shown = card->presentationFrame();
  EXPECT_GT(early, CGRectGetMinY(shown)) << "it rose into place";
  EXPECT_LE(CGRectGetMaxY(fixture.host.findView("activityCancel")->frame()), 812);
  EXPECT_GT(CGRectGetMinY(shown), 812 / 2) << "it sits in the lower half";
  const auto text = std::dynamic_pointer_cast<UILabel>(fixture.host.findView("activityText"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), kQuote);
  EXPECT_EQ(sheet->sharedText(), kQuote);
}

TEST_F(ActivitySheet, EachChoiceDoesWhatItSaysAndClosesTheSheet) {
  struct Case {
    const char* tap;
    std::optional<std::string> pasteboard;
    std::vector<std::string> opened;
  };
  // kQuote percent-encoded byte by byte as UTF-8: each space becomes %20, the newline %0A, and the
  // accented letter becomes two escaped bytes.
  const std::string mail =
      "mailto:?body=Tom%20%26%20Jerry%3F%20100%25%20%231%0Asecond%20line%2C%20caf%C3%A9";
  const Case cases[] = {
      {"activityCopy", kQuote, {}},
      {"activityMail", std::nullopt, {mail}},
      {"activityCancel", std::nullopt, {}},
      {"activityBackdrop", std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tap);
    // The fixture is shared across iterations, so the recorded URLs and the pasteboard are reset
    // before each case.
    opened.clear();
    UIPasteboard::generalPasteboard()->setString(std::nullopt);
    present();
    fixture.host.advance(kSettle);
    // The backdrop has no button to find by name, so it is tapped at a point. The y of 100 lies
    // above a card that sits in the lower half of the screen.
    if (std::string(c.tap) == "activityBackdrop")
      fixture.host.tap(CGPointMake(187, 100));  // above the sheet
    else
      ASSERT_TRUE(fixture.host.tap(c.tap));
    fixture.host.advance(kSettle);
    // A nullopt expectation means the pasteboard stayed as cleared, so only the copy case writes
    // to it.
    EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), c.pasteboard);
    EXPECT_EQ(opened, c.opened);
    EXPECT_FALSE(screen->presentedViewController());
  }
}

TEST_F(ActivitySheet, ATapOnTheSheetsTextIsNoCancel) {
  present();
  fixture.host.advance(kSettle);
  ASSERT_TRUE(fixture.host.tap("activityText"));
  fixture.host.advance(kSettle);
  // The text label is not a cancel target, so the sheet stays presented.
  EXPECT_TRUE(screen->presentedViewController());
}

TEST_F(ActivitySheet, WithoutAMailProgramTheScreenSaysSo) {
  mailHandled = false;
  present();
  fixture.host.advance(kSettle);
  ASSERT_TRUE(fixture.host.tap("activityMail"));
  fixture.host.advance(kSettle);
  // The mail URL is still handed to the opener. Its false answer is what makes the sheet show the
  // message.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_FALSE(screen->presentedViewController());
  std::shared_ptr<platform::TransientMessage> said;
  // The message is looked for among the screen's own subviews, because the sheet has already been
  // dismissed.
  for (const auto& view : screen->view()->subviews()) {
    if (auto message = std::dynamic_pointer_cast<platform::TransientMessage>(view))
      said = message;
  }
  ASSERT_TRUE(said);
  EXPECT_EQ(said->text(), "No mail program could take the message.");
}

TEST(ActivitySheetPopover, OnlyScreensWiderThanAPhoneHaveOne) {
  const struct {
    CGSize size;
    bool popover;
  } screens[] = {
      {{320, 568}, false}, {{375, 812}, false}, {{414, 896}, false}, {{768, 1024}, true}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.size.width);
    platform::configureMainScreen(s.size, 1);
    UIActivityViewController sheet({"text"}, nullptr);
    EXPECT_EQ(sheet.popoverPresentationController() != nullptr, s.popover);
  }
  // Restores the fixture's phone size so that the last, wider screen does not carry over into
  // later tests in the process.
  platform::configureMainScreen(CGSizeMake(375, 812), 1);
}

}  // namespace
