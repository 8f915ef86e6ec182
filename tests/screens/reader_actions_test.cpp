/*
 * Drives the quote reader's share panel through a headless host the way a user would, tapping
 * controls by accessibility identifier and advancing a virtual clock. The ReaderActions fixture
 * pushes a reader with index 1 onto a plain root screen and waits out the push. Each test then
 * taps share to raise the panel before using copy, speak, share-more or save. Helpers read where
 * the panel is drawn, and find transient messages and the presented alert. ReaderSave repeats the
 * setup at scale 2 so a saved PNG can be compared with the screen pixel by pixel, and
 * SharePanelOnEveryScreen repeats the layout checks over five screen sizes.
 */
#include <cairo.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "catalogue/quotes_by_category.h"
#include "platform/avfoundation/speech_engine.h"
#include "platform/uikit/animation.h"
#include "platform/uikit/ns_layout_constraint.h"
#include "platform/uikit/transient_message.h"
#include "platform/uikit/ui_activity_view_controller.h"
#include "platform/uikit/ui_alert_controller.h"
#include "platform/uikit/ui_pasteboard.h"
#include "screens/quotes_view_controller.h"
#include "tests/support/pump_until.h"
#include "tests/support/recording_audio_output.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/temporary_home.h"

namespace {

namespace fs = std::filesystem;
// The time each test advances to let a show or hide slide of the panel finish; half of it samples
// the curve mid-slide.
constexpr double kSlide = 0.3;

// A reader of "friendship" (row 1) pushed onto a plain screen, used as a user would: by the
// accessibility identifiers of its controls.
class ReaderActions : public ::testing::Test {
 protected:
  // Defaults to a 375 x 812 screen at scale 1; subclasses pass other sizes or scale 2. The root
  // screen is shown first so there is a navigation stack to push onto. The index is set before the
  // push, and 0.6 seconds are advanced so the animated push has settled before any test reads the
  // screen.
  explicit ReaderActions(CGSize size = CGSizeMake(375, 812), CGFloat scale = 1)
      : fixture(size, scale) {
    fixture.show(std::make_shared<UIViewController>(std::nullopt, nullptr));
    reader = fixture.instantiate<QuotesViewController>("QuotesViewController");
    reader->setIndexNo(1);
    fixture.navigation->pushViewController(reader, true);
    fixture.host.advance(0.6);
  }

  CGFloat height() const { return CGRectGetHeight(fixture.window->bounds()); }
  // The panel is the first item of the reader's bottom constraint, so changing that constraint's
  // constant moves this view.
  std::shared_ptr<UIView> panel() const { return reader->shareViewBottomConstraint()->firstItem(); }
  // Uses the presentation frame rather than the model frame, so mid-animation it gives where the
  // panel is drawn at that moment.
  CGFloat panelY() const { return panel()->presentationFrame().origin.y; }
  // Returns the first transient message among the reader's direct subviews whose text matches
  // exactly, or null once it has been removed; tests use null to tell that a message has gone.
  std::shared_ptr<platform::TransientMessage> message(const std::string& text) const {
    for (const auto& view : reader->view()->subviews()) {
      auto shown = std::dynamic_pointer_cast<platform::TransientMessage>(view);
      if (shown && shown->text() == text)
        return shown;
    }
    return nullptr;
  }
  // Null when nothing is presented or when the presented controller is not an alert.
  std::shared_ptr<UIAlertController> alert() const {
    return std::dynamic_pointer_cast<UIAlertController>(reader->presentedViewController());
  }
  // Where the panel is a given time into a slide, as a fraction of the way.
  double progressAfter(double seconds, CGFloat from, CGFloat to) {
    fixture.host.advance(seconds);
    // For example, from 500 to 400 with the panel drawn at 470 gives (470 - 500) / (400 - 500) =
    // 0.3.
    return (panelY() - from) / (to - from);
  }

  // Declared before the fixture, so the temporary home is built first and destroyed last, since
  // members are built in declaration order and destroyed in reverse.
  testing_support::TemporaryHome home;
  ScreenFixture fixture;
  std::shared_ptr<QuotesViewController> reader;
};

// Runs twice, so a panel that has already been shown and hidden once must show and hide the same
// way again.
TEST_F(ReaderActions, ShareShowsThePanelEasingInAndATapOnThePageHidesItAgainAndAgain) {
  const auto constraint = reader->shareViewBottomConstraint();
  const CGFloat hiddenY = panelY();
  // The shown position puts the panel's bottom edge on the window's bottom edge.
  const CGFloat shownY = height() - CGRectGetHeight(panel()->frame());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(fixture.host.tap("shareButton"));
    // The constraint takes its end value at once; only the drawn position animates.
    EXPECT_EQ(constraint->constant(), 0);
    // The slide starts at the frame after the tap, and eases in: slow first.
    EXPECT_NEAR(progressAfter(kSlide / 2, hiddenY, shownY),
                platform::applyAnimationCurve(platform::AnimationCurve::easeIn, 0.5), 0.07);
    // A full slide after the half lands past the end, so the position can be compared exactly.
    fixture.host.advance(kSlide);
    EXPECT_EQ(panelY(), shownY);
    // The shown panel covers the button; the action itself runs the same slide again.
    reader->shareBtn(nullptr);
    fixture.host.advance(kSlide);
    EXPECT_EQ(panelY(), shownY);

    // This point is on the page above the shown panel, in the middle of the 375-point width.
    fixture.host.tap(CGPointMake(187, 300));
    // -300 is the hidden constant, the same value the every-screen test expects before any tap.
    EXPECT_EQ(constraint->constant(), -300);
    // Hiding takes the default curve, which eases in and out.
    EXPECT_NEAR(progressAfter(kSlide / 2, shownY, hiddenY),
                platform::applyAnimationCurve(platform::AnimationCurve::easeInOut, 0.5), 0.07);
    fixture.host.advance(kSlide);
    EXPECT_EQ(panelY(), hiddenY);
    // A second tap while the panel is already hidden must leave it where it is.
    fixture.host.tap(CGPointMake(187, 300));
    fixture.host.advance(kSlide);
    EXPECT_EQ(panelY(), hiddenY) << "hiding a hidden panel";
  }
}

TEST_F(ReaderActions, CopyPutsTheQuoteOfThePageOnThePasteboardAndSaysSoInTheMiddle) {
  // Drags up 350 points over 0.25 seconds to turn to the second quote of index 1, then lets the
  // scroll settle.
  fixture.host.drag(CGPointMake(187, 600), CGPointMake(187, 250), 0.25);
  fixture.host.advance(0.5);
  const QuoteList quotes = quotesByCategory()[1];
  ASSERT_EQ(reader->currentMsg(), quotes[1]);
  // Seeds the pasteboard with other text, so the check below can only pass if copy wrote the
  // quote.
  UIPasteboard::generalPasteboard()->setString("something else");
  fixture.host.tap("shareButton");
  fixture.host.advance(kSlide);
  // The virtual time of the copy, so the message's lifetime is measured from the tap and not from
  // when the slide ended.
  const double copied = fixture.clock->now();
  ASSERT_TRUE(fixture.host.tap("copyButton"));
  EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), std::string(quotes[1]));
  const auto shown = message("Message Copied to clipboard.");
  ASSERT_TRUE(shown);
  const CGRect frame = shown->frame();
  // The message must be centred on the screen in both axes to within a point.
  EXPECT_NEAR(CGRectGetMidY(frame), height() / 2, 1);
  EXPECT_NEAR(CGRectGetMidX(frame), 375.0 / 2, 1);
  // Advances to 2.9 seconds after the copy, where the message must still show; half a second
  // later, at 3.4 seconds, it must be gone.
  fixture.host.advance(copied + 2.9 - fixture.clock->now());
  EXPECT_TRUE(message("Message Copied to clipboard."));
  fixture.host.advance(0.5);
  EXPECT_FALSE(message("Message Copied to clipboard."));
  EXPECT_EQ(reader->shareViewBottomConstraint()->constant(), 0) << "copying leaves the panel";
}

TEST_F(ReaderActions, SpeakingTwiceGivesTwoUtterancesThatAreBothHeard) {
  // Routes speech into a recorder, so the test can measure the samples.
  auto output = std::make_shared<testing_support::RecordingAudioOutput>();
  platform::SpeechEngine::shared().setOutput(output);
  fixture.host.tap("shareButton");
  fixture.host.advance(kSlide);
  // The two taps come back to back; both utterances are length-checked below, so the second must
  // not cut the first short.
  ASSERT_TRUE(fixture.host.tap("speakButton"));
  ASSERT_TRUE(fixture.host.tap("speakButton"));
  const auto sounds = output->waitFor(2, std::chrono::seconds(30));
  // Detaches the recorder before any assertion can return early, so later tests do not write into
  // it.
  platform::SpeechEngine::shared().setOutput(nullptr);
  ASSERT_EQ(sounds.size(), 2u);
  for (const auto& sound : sounds) {
    double loudness = 0;
    for (const auto sample : sound.samples)
      loudness += std::abs(static_cast<double>(sample));
    // A mean absolute sample value above 100 separates speech from a silent buffer.
    EXPECT_GT(loudness / static_cast<double>(sound.samples.size()), 100) << "speech, not silence";
  }
  EXPECT_GT(sounds[0].seconds(), 1.0);
  EXPECT_NEAR(sounds[1].seconds(), sounds[0].seconds(), 0.1 * sounds[0].seconds())
      << "the same quote, twice";
}

TEST_F(ReaderActions, TheShareSheetCarriesTheQuoteUnchangedAndBackLeavesTheReader) {
  fixture.host.tap("shareButton");
  fixture.host.advance(kSlide);
  ASSERT_TRUE(fixture.host.tap("shareMoreButton"));
  fixture.host.advance(0.5);
  const auto sheet =
      std::dynamic_pointer_cast<UIActivityViewController>(reader->presentedViewController());
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->activityItems(), std::vector<std::string>{reader->currentMsg()});
  // The sheet is expected to have no popover controller on this screen.
  EXPECT_FALSE(sheet->popoverPresentationController());
  ASSERT_TRUE(fixture.host.tap("activityCancel"));
  fixture.host.advance(0.5);
  EXPECT_FALSE(reader->presentedViewController());

  // The panel covers the bar of back and share until a tap on the page hides it.
  fixture.host.tap(CGPointMake(187, 300));
  fixture.host.advance(kSlide);
  // The root is captured before going back, so the check compares against that same controller.
  const auto root = fixture.navigation->viewControllers().front();
  ASSERT_TRUE(fixture.host.tap("readerBack"));
  fixture.host.advance(0.6);
  EXPECT_EQ(fixture.navigation->topViewController(), root);
}

// A plain file named Quotes in Pictures sits on the album's path, so the album cannot be created
// there and the error reads "Not a directory".
TEST_F(ReaderActions, AFolderThatCannotBeWrittenGivesTheErrorAlertAndNoFile) {
  const fs::path pictures = home.folder() / "Pictures";
  fs::create_directories(pictures);
  std::ofstream(pictures / "Quotes") << "a file where the album would be";
  fixture.host.tap("shareButton");
  fixture.host.advance(kSlide);
  ASSERT_TRUE(fixture.host.tap("saveButton"));
  // The alert may appear some frames after the tap, so the host is pumped until one is presented.
  ASSERT_TRUE(testing_support::pumpUntil(fixture.host, [&] { return alert() != nullptr; }));
  EXPECT_EQ(alert()->title(), "Error while saving !");
  EXPECT_EQ(alert()->message(), "The picture could not be saved in " +
                                    (pictures / "Quotes").string() + ": Not a directory.");
  ASSERT_EQ(alert()->actions().size(), 1u);
  EXPECT_EQ(alert()->actions()[0]->title(), "Okay");
  // Pictures must still hold only the blocking file: a count of 1 shows that nothing else was
  // written.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(pictures))
    ++entries;
  EXPECT_EQ(entries, 1u);
  fixture.host.advance(0.5);
  ASSERT_TRUE(fixture.host.tap("Okay"));
  fixture.host.advance(0.5);
  EXPECT_FALSE(reader->presentedViewController());
}

// At scale 2, where the saved picture has twice the points in pixels.
class ReaderSave : public ReaderActions {
 protected:
  // Same screen size, but scale 2, so every point covers two pixels on each axis.
  ReaderSave() : ReaderActions(CGSizeMake(375, 812), 2) {}
};

TEST_F(ReaderSave, SavesTheCardAsItShowsAndSaysSo) {
  // Waits 3.5 seconds so the swipe hint is no longer drawn over the card when the screen is
  // sampled.
  fixture.host.advance(3.5);  // the swipe hint has gone
  fixture.host.tap("shareButton");
  fixture.host.advance(kSlide);
  // What the screen shows of the card between the bar at the top and the panel at the bottom.
  const int top = 100 * 2, bottom = 600 * 2;
  std::vector<platform::Pixel> shown;
  // Samples a sparse grid, every 37th pixel row and every 53rd column, between pixel rows 200 and
  // 1200, which are points 100 to 600 at scale 2.
  for (int y = top; y < bottom; y += 37)
    for (int x = 3; x < 750; x += 53)
      shown.push_back(fixture.host.pixel(x, y));

  ASSERT_TRUE(fixture.host.tap("saveButton"));
  ASSERT_TRUE(testing_support::pumpUntil(fixture.host, [&] { return alert() != nullptr; }));
  EXPECT_EQ(alert()->title(), "");
  EXPECT_EQ(alert()->message(), "Photo saved to gallery.");
  ASSERT_EQ(alert()->actions().size(), 1u);
  EXPECT_EQ(alert()->actions()[0]->title(), "Okay");

  const fs::path album = home.folder() / "Pictures" / "Quotes";
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(album))
    files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  // cairo loads PNGs as native-endian ARGB32, so on a little-endian host the bytes run blue,
  // green, red, alpha; that is why p[2] is compared with red and p[0] with blue.
  cairo_surface_t* png = cairo_image_surface_create_from_png(files[0].c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  // 750 x 1624 is the 375 x 812 screen at scale 2.
  EXPECT_EQ(cairo_image_surface_get_width(png), 750);
  EXPECT_EQ(cairo_image_surface_get_height(png), 1624);
  std::size_t index = 0;
  for (int y = top; y < bottom; y += 37) {
    for (int x = 3; x < 750; x += 53) {
      // The byte offset is row y times the stride in bytes, plus 4 bytes for each pixel across.
      const auto* p =
          cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png) + 4 * x;
      const platform::Pixel& s = shown[index++];
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      // A tolerance of 2 allows for rounding between the screen drawing and the saved image.
      EXPECT_NEAR(p[2], s.red, 2);
      EXPECT_NEAR(p[1], s.green, 2);
      EXPECT_NEAR(p[0], s.blue, 2);
    }
  }
  cairo_surface_destroy(png);

  fixture.host.advance(0.5);
  ASSERT_TRUE(fixture.host.tap("Okay"));
  fixture.host.advance(0.5);
  EXPECT_FALSE(reader->presentedViewController());
}

// The panel waits wholly out of sight and shows wholly on every screen size.
class SharePanelOnEveryScreen : public ReaderActions, public ::testing::WithParamInterface<CGSize> {
 protected:
  // GetParam() supplies the screen size; the scale stays at the default of 1.
  SharePanelOnEveryScreen() : ReaderActions(GetParam()) {}
};

TEST_P(SharePanelOnEveryScreen, HidesWhollyAndShowsWhollyWithEveryButton) {
  EXPECT_EQ(reader->shareViewBottomConstraint()->constant(), -300);
  // Before any tap, the panel's top edge is at or below the window's bottom edge, so none of it
  // shows.
  EXPECT_GE(panel()->frame().origin.y, height());
  ASSERT_TRUE(fixture.host.tap("shareButton"));
  // The extra 0.1 seconds beyond a slide leaves a margin before the final frame is read.
  fixture.host.advance(kSlide + 0.1);
  EXPECT_EQ(CGRectGetMaxY(panel()->frame()), height());
  for (const char* button : {"copyButton", "saveButton", "speakButton", "shareMoreButton"}) {
    const auto view = fixture.host.findView(button);
    ASSERT_TRUE(view) << button;
    // Converts each button's bounds to window coordinates (a null target view), so they can be
    // checked against the window's edges.
    const CGRect frame = view->convertRectToView(view->bounds(), nullptr);
    EXPECT_GE(CGRectGetMinX(frame), 0) << button;
    EXPECT_LE(CGRectGetMaxX(frame), CGRectGetWidth(fixture.window->bounds())) << button;
    EXPECT_LE(CGRectGetMaxY(frame), height()) << button;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SharePanelOnEveryScreen,
                         ::testing::Values(CGSizeMake(320, 568), CGSizeMake(375, 667),
                                           CGSizeMake(375, 812), CGSizeMake(414, 896),
                                           CGSizeMake(768, 1024)));

}  // namespace
