#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/alert_view.h"
#include "platform/uikit/ui_alert_controller.h"
#include "platform/uikit/ui_control.h"
#include "platform/uikit/ui_tap_gesture_recognizer.h"
#include "tests/support/window_fixture.h"

namespace {

// Advancing the host clock by this much is enough for a fade in or a fade out to finish.
constexpr double fade = 0.4;  // longer than the presentation's fade

// A white screen with a button over its middle and a tap recogniser on its root view, which
// counts every touch that reaches it.
class BusyScreen : public UIViewController {
 public:
  BusyScreen() : UIViewController(std::nullopt, nullptr) {}

  void viewDidLoad() override {
    view()->setBackgroundColor(UIColor::whiteColor());
    // The button covers y from 300 to 500 across the full width, so points such as (20, 310) reach
    // it once nothing is over the screen.
    button = std::make_shared<UIControl>(CGRectMake(0, 300, 375, 200));
    button->addTarget([this](UIControl*) { ++buttonTaps; }, UIControlEventTouchUpInside);
    view()->addSubview(button);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // This recogniser is on the root view, so a touch anywhere on the screen that is not otherwise
    // taken raises backgroundTaps.
    tap->addTarget([this](UIGestureRecognizer*) { ++backgroundTaps; });
    view()->addGestureRecognizer(tap);
  }
  // Counts calls, so a test can show that presenting the alert does not make the screen disappear.
  void viewWillDisappear(bool) override { ++disappearances; }

  std::shared_ptr<UIControl> button;
  int buttonTaps = 0;
  int backgroundTaps = 0;
  int disappearances = 0;
};

struct Alerts : ::testing::Test {
  WindowFixture fixture;
  std::shared_ptr<BusyScreen> screen = std::make_shared<BusyScreen>();

  void SetUp() override { fixture.window->setRootViewController(screen); }

  // Adds one default-style action per entry, in order. A nullopt entry gives an action with no
  // title.
  std::shared_ptr<UIAlertController> alert(std::vector<std::optional<std::string>> titles,
                                           std::optional<std::string> title = "Title",
                                           std::optional<std::string> message = "Message") {
    auto controller = UIAlertController::alertControllerWithTitle(
        std::move(title), std::move(message), UIAlertControllerStyleAlert);
    for (auto& t : titles) {
      controller->addAction(UIAlertAction::actionWithTitle(
          t, UIAlertActionStyleDefault, [this, t](UIAlertAction& action) {
            ran.push_back(t.value_or("<none>"));
            // When the handler runs, the action passed in must be the one this entry created, seen
            // through its title.
            EXPECT_EQ(action.title(), t);
            // The alert has gone when its handler runs.
            presentedWhenRun.push_back(screen->presentedViewController() != nullptr);
          }));
    }
    return controller;
  }

  std::shared_ptr<UIAlertController> show(std::shared_ptr<UIAlertController> controller) {
    // Presents with animation, then advances a full fade, so the returned alert is fully shown and
    // its buttons take taps.
    screen->presentViewController(controller, true, nullptr);
    fixture.host.advance(fade);
    return controller;
  }

  // The card as laid out in the window's bounds, shown or not.
  static std::shared_ptr<UIView> card(UIAlertController& controller, const CGRect& bounds) {
    // Assumes the alert's view is a platform::AlertView, which exposes the card.
    auto& view = static_cast<platform::AlertView&>(*controller.view());
    // A presented view keeps the frame it was given. An unpresented one has no superview, so it
    // takes the window bounds before layout.
    if (view.superview() == nullptr)
      view.setFrame(bounds);
    view.layoutIfNeeded();
    return view.card();
  }
  CGRect cardFrame(UIAlertController& controller) {
    return card(controller, fixture.window->bounds())->frame();
  }

  std::vector<std::string> ran;
  std::vector<bool> presentedWhenRun;
};

TEST_F(Alerts, TitleAndMessageKeepAbsentApartFromEmptyButNeitherTakesALine) {
  struct Case {
    std::optional<std::string> title, message;
  };
  // The first two cases differ only in a missing versus an empty title; the last two differ only
  // in a missing versus an empty message.
  const Case cases[] = {{std::nullopt, "Photo saved to gallery."},
                        {"", "Photo saved to gallery."},
                        {"Error while saving !", std::nullopt},
                        {"Error while saving !", ""}};
  std::vector<CGFloat> heights;
  for (const Case& c : cases) {
    auto controller = UIAlertController::alertControllerWithTitle(c.title, c.message,
                                                                  UIAlertControllerStyleAlert);
    // The controller hands back exactly what it was given, so nullopt and empty stay distinct.
    EXPECT_EQ(controller->title(), c.title);
    EXPECT_EQ(controller->message(), c.message);
    EXPECT_EQ(controller->preferredStyle(), UIAlertControllerStyleAlert);
    heights.push_back(cardFrame(*controller).size.height);
  }
  // Equal heights within each pair show that an empty string takes no more room than an absent
  // one.
  EXPECT_EQ(heights[0], heights[1]);
  EXPECT_EQ(heights[2], heights[3]);
  auto both = alert({}, "Error while saving !", "Photo saved to gallery.");
  // The card with both a title and a message must be taller than the taller of the single-text
  // cards.
  EXPECT_GT(cardFrame(*both).size.height, std::max(heights[0], heights[2]));
}

TEST_F(Alerts, ButtonsKeepTheirOrderSideBySideForTwoShortTitlesStackedOtherwise) {
  struct Case {
    std::vector<std::optional<std::string>> titles;
    bool sideBySide;
  };
  const std::string longTitle = "Keep the picture and the quote together";
  // Only the two-button cases with short titles sit side by side. A nullopt title counts as short,
  // and one long title forces stacking.
  const Case cases[] = {
      {{"Okay"}, false},
      {{"Cancel", "Okay"}, true},
      {{"One", "Two", "Three"}, false},
      {{"Okay", longTitle}, false},
      {{std::nullopt, "Okay"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.titles));
    const auto card = Alerts::card(*alert(c.titles), fixture.window->bounds());
    // The card holds nothing but the buttons, one per action, in the order they were added.
    ASSERT_EQ(card->subviews().size(), c.titles.size());
    EXPECT_EQ(card->frame().size.width, platform::AlertView::cardWidth);
    for (std::size_t i = 0; i < c.titles.size(); ++i) {
      const auto& button = card->subviews()[i];
      // Each button's identifier is its title, so fixture.host can tap a button by name. The
      // untitled button has none.
      EXPECT_EQ(button->accessibilityIdentifier(), c.titles[i]);
      EXPECT_EQ(button->frame().size.height, platform::AlertView::buttonHeight);
      if (i == 0)
        continue;
      const CGRect previous = card->subviews()[i - 1]->frame();
      // Side by side means the same y with each button starting right of the previous one. Stacked
      // means x is 0 with each button below the previous one.
      if (c.sideBySide) {
        EXPECT_EQ(button->frame().origin.y, previous.origin.y);
        EXPECT_GT(button->frame().origin.x, CGRectGetMaxX(previous));
      } else {
        EXPECT_EQ(button->frame().origin.x, 0);
        EXPECT_GT(button->frame().origin.y, CGRectGetMaxY(previous));
      }
    }
    // The last row of buttons closes the card.
    EXPECT_NEAR(CGRectGetMaxY(card->subviews().back()->frame()), card->frame().size.height, 1e-9);
  }
}

TEST_F(Alerts, FadesInOverTheScreenWhichStaysAndKeepsTheStatusBar) {
  // Loads the screen's view, so its button and recogniser exist before the alert goes over it.
  screen->view();
  auto controller = alert({"Okay"});
  screen->presentViewController(controller, true, nullptr);
  // At 0.15 of a 0.4 fade, the alpha must be strictly between 0 and 1.
  fixture.host.advance(0.15);
  const CGFloat alpha = controller->view()->presentationAlpha();
  EXPECT_GT(alpha, 0);
  EXPECT_LT(alpha, 1);
  // The alert's view fades in place with y staying 0, unlike the activity sheet, which slides.
  EXPECT_EQ(controller->view()->presentationFrame().origin.y, 0);  // no slide
  fixture.host.advance(fade);
  EXPECT_EQ(screen->presentedViewController(), controller);
  // The screen stays in the window and visible and gets no viewWillDisappear, and it still
  // controls the status bar.
  EXPECT_FALSE(screen->view()->isHidden());
  EXPECT_NE(screen->view()->window(), nullptr);
  EXPECT_EQ(screen->disappearances, 0);
  EXPECT_EQ(fixture.window->rootViewController()->statusBarController(), screen.get());
}

TEST_F(Alerts, OkayClosesTheAlertThenRunsItsHandlerOnceEvenWhenTappedAgain) {
  auto controller = show(alert({"Cancel", "Okay"}));
  const auto okay = fixture.host.findView("Okay");
  ASSERT_TRUE(okay);
  ASSERT_TRUE(fixture.host.tap("Okay"));
  // A point inside Okay is converted to window coordinates for a second tap. The tap lands while
  // the alert fades out.
  fixture.host.tap(okay->convertPointToView(CGPointMake(10, 10), nullptr));
  // Handlers wait until the fade out has ended and the alert is gone.
  ASSERT_TRUE(ran.empty());  // not before the alert has gone
  fixture.host.advance(fade);
  EXPECT_EQ(ran, std::vector<std::string>{"Okay"});
  // The single false shows that Okay's handler ran once, and only after the alert had been
  // dismissed.
  EXPECT_EQ(presentedWhenRun, std::vector<bool>{false});
  EXPECT_EQ(screen->presentedViewController(), nullptr);
  EXPECT_FALSE(fixture.host.findView("Cancel"));
  EXPECT_EQ(controller->view()->superview(), nullptr);
  EXPECT_EQ(screen->buttonTaps + screen->backgroundTaps, 0);
}

TEST_F(Alerts, NothingBehindTakesTouchesFromFadeInToTheEndOfTheFadeOut) {
  // The card is narrower than the screen, so x of 20 is beside it while still inside the screen's
  // button.
  const CGPoint behindButton = CGPointMake(20, 310);  // outside the card, over the screen's button
  const CGPoint behindCard = CGPointMake(187, 406);
  auto controller = alert({"Okay"});
  screen->presentViewController(controller, true, nullptr);
  // This tap comes before the fade in completes and must be blocked like the later ones.
  fixture.host.tap(behindButton);  // while fading in
  fixture.host.advance(fade);
  fixture.host.tap(behindButton);
  fixture.host.tap(behindCard);
  fixture.host.drag(CGPointMake(20, 700), CGPointMake(300, 700), 0.2);
  // A scroll wheel event on the covered screen is not handled, so false is expected.
  EXPECT_FALSE(fixture.window->sendScrollWheel(behindButton, 1));
  EXPECT_EQ(screen->presentedViewController(), controller);  // a tap beside it does not close it
  ASSERT_TRUE(fixture.host.tap("Okay"));
  fixture.host.tap(behindButton);  // while fading out
  EXPECT_EQ(screen->buttonTaps, 0);
  EXPECT_EQ(screen->backgroundTaps, 0);
  fixture.host.advance(fade);
  // Once the fade out ends, the same point reaches the screen's button again, so exactly one tap
  // is counted.
  fixture.host.tap(behindButton);
  EXPECT_EQ(screen->buttonTaps, 1);
}

TEST_F(Alerts, ButtonsWaitForTheFadeIn) {
  screen->presentViewController(alert({"Okay"}), true, nullptr);
  // A tap at 0.1 into the fade is dropped: no handler runs and the alert stays.
  fixture.host.advance(0.1);
  ASSERT_TRUE(fixture.host.tap("Okay"));
  fixture.host.advance(fade);
  EXPECT_TRUE(ran.empty());
  EXPECT_NE(screen->presentedViewController(), nullptr);
  ASSERT_TRUE(fixture.host.tap("Okay"));
  fixture.host.advance(fade);
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(Alerts, AButtonWithoutAHandlerOnlyClosesAndOneAddedLateShows) {
  // Presents an alert with no actions and then adds one. fixture.host.frame() lets the added
  // button be laid out before it is tapped by name.
  auto controller = show(alert({}));
  // A nullptr handler is allowed. Tapping that button only dismisses the alert.
  controller->addAction(UIAlertAction::actionWithTitle("Later", UIAlertActionStyleCancel, nullptr));
  ASSERT_EQ(controller->actions().size(), 1u);
  EXPECT_EQ(controller->actions()[0]->style(), UIAlertActionStyleCancel);
  fixture.host.frame();
  ASSERT_TRUE(fixture.host.tap("Later"));
  fixture.host.advance(fade);
  EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(Alerts, TheCardIsDrawnOverADimmedScreen) {
  auto controller = show(alert({"Okay"}, "Error while saving !", "Disk full"));
  const CGRect card = cardFrame(*controller);
  const platform::Pixel dimmed = fixture.host.pixel(20, 700);
  // 255 reduced by a fifth is 204. Equal red and blue show a grey tint with no colour cast.
  EXPECT_NEAR(dimmed.red, 204, 2);  // white under a fifth of black
  EXPECT_EQ(dimmed.red, dimmed.blue);
  // The card's own colour, just inside its left edge, clear of its rounded corners.
  const platform::Pixel inside = fixture.host.pixel(static_cast<int>(card.origin.x) + 3,
                                                    static_cast<int>(CGRectGetMidY(card)));
  // A point three pixels inside the card's left edge at mid height is near white and grey.
  EXPECT_GT(inside.red, 240);
  EXPECT_EQ(inside.red, inside.blue);
  // Just outside a rounded corner the screen shows, dimmed.
  EXPECT_EQ(
      fixture.host.pixel(static_cast<int>(card.origin.x) + 1, static_cast<int>(card.origin.y) + 1),
      dimmed);
  // The button's title is tinted blue somewhere along the middle of its row.
  const int buttonRow =
      static_cast<int>(CGRectGetMaxY(card) - platform::AlertView::buttonHeight / 2);
  bool blue = false;
  for (int x = static_cast<int>(card.origin.x); x < CGRectGetMaxX(card); ++x) {
    const platform::Pixel p = fixture.host.pixel(x, buttonRow);
    // Any one pixel that is strongly blue and weakly red is enough to show the tinted title.
    blue = blue || (p.blue > 200 && p.red < 100);
  }
  EXPECT_TRUE(blue);
}

}  // namespace
