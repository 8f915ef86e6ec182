/*
 * Tests presentAlert on a window held by WindowFixture. It checks what the shown alert carries,
 * how button titles pair with handlers, and how a tapped button closes the alert. Each test
 * presents on the fixture's root screen and reads the presented controller back with shown().
 * Tests that loop over cases close it with closeShown(), so each case starts with nothing
 * presented.
 */
#include "ui/present_alert.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/ui_alert_controller.h"
#include "tests/support/diagnostic_recorder.h"
#include "tests/support/window_fixture.h"

namespace {

using Titles = std::vector<std::optional<std::string>>;

struct PresentAlert : ::testing::Test {
  WindowFixture fixture;
  std::shared_ptr<UIViewController> screen =
      std::make_shared<UIViewController>(std::nullopt, nullptr);

  void SetUp() override { fixture.window->setRootViewController(screen); }

  std::shared_ptr<UIAlertController> shown() const {
    // Null when nothing is presented, or when what is presented is not a UIAlertController.
    return std::dynamic_pointer_cast<UIAlertController>(screen->presentedViewController());
  }
  void closeShown() {
    fixture.host.advance(0.5);  // a presentation still moving cannot be dismissed
    screen->dismissViewControllerAnimated(false, nullptr);
    // Checked so that an alert left up by one case is not mistaken for the next case's alert.
    ASSERT_EQ(screen->presentedViewController(), nullptr);
  }
};

TEST_F(PresentAlert, PassesTitleAndMessageOnAsGivenInTheAlertStyle) {
  struct Case {
    std::optional<std::string> title, message;
  };
  const Case cases[] = {{std::nullopt, std::nullopt},
                        {"", "Photo saved to gallery."},
                        {"Error while saving !", "The disk is full."},
                        {"Error while saving !", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.title) + " " + testing::PrintToString(c.message));
    presentAlert(*screen, c.title, c.message, {"Okay"}, {nullptr});
    const auto alert = shown();
    ASSERT_TRUE(alert);
    // An absent title must stay absent and an empty one must stay empty, and the cases tell the
    // two apart.
    EXPECT_EQ(alert->title(), c.title);
    EXPECT_EQ(alert->message(), c.message);
    EXPECT_EQ(alert->preferredStyle(), UIAlertControllerStyleAlert);
    closeShown();
  }
}

TEST_F(PresentAlert, PairsButtonsAndHandlersByIndexAllInTheDefaultStyle) {
  struct Case {
    const char* what;
    Titles titles;
    std::vector<bool> handlers;  // false: an absent entry
    bool reportsMissingHandlers;
  };
  const Case cases[] = {
      {"no buttons", {}, {}, false},
      {"no buttons, handlers not used", {}, {true, true}, false},
      {"one of each", {"Okay"}, {true}, false},
      {"in list order", {"Cancel", "Okay", "Retry"}, {true, true, true}, false},
      {"extra handlers ignored", {"Cancel", "Okay"}, {true, true, true, true}, false},
      {"absent handler", {"Okay", "Later"}, {false, true}, false},
      {"button without a title", {std::nullopt, "Okay"}, {true, true}, false},
      {"fewer handlers than buttons", {"A", "B", "C"}, {true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::size_t> ran;
    std::vector<UIAlertAction::Handler> handlers;
    // Each handler records its own index, so running button i's handler must leave exactly {i} in
    // ran; this proves that buttons and handlers are paired by position.
    for (std::size_t i = 0; i < c.handlers.size(); ++i) {
      if (c.handlers[i])
        handlers.push_back([&ran, i](UIAlertAction&) { ran.push_back(i); });
      else
        handlers.push_back(nullptr);
    }
    std::string log;
    {
      // The text is taken while the recorder is still in scope. Only the case with fewer handlers
      // than buttons expects a diagnostic naming presentAlert; extra or absent handlers give none.
      testing_support::DiagnosticRecorder recorder;
      presentAlert(*screen, "Title", "Message", c.titles, handlers);
      log = recorder.text();
    }
    EXPECT_EQ(log.find("presentAlert") != std::string::npos, c.reportsMissingHandlers) << log;

    const auto alert = shown();
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), c.titles.size());
    for (std::size_t i = 0; i < c.titles.size(); ++i) {
      UIAlertAction& action = *alert->actions()[i];
      EXPECT_EQ(action.title(), c.titles[i]);
      EXPECT_EQ(action.style(), UIAlertActionStyleDefault);
      // Buttons past the end of the handler list get no handler: with titles A, B and C and one
      // handler, only button 0 has one.
      const bool hasHandler = i < c.handlers.size() && c.handlers[i];
      ASSERT_EQ(static_cast<bool>(action.handler()), hasHandler) << "button " << i;
      if (hasHandler) {
        action.handler()(action);
        EXPECT_EQ(ran, std::vector<std::size_t>{i});
        ran.clear();
      }
    }
    closeShown();
  }
}

TEST_F(PresentAlert, OkayOnAScreenClosesTheAlertAndRunsItsHandlerOnce) {
  int okays = 0;
  presentAlert(*screen, "", "Photo saved to gallery.", {"Okay"}, {[&](UIAlertAction& action) {
    EXPECT_EQ(action.title(), "Okay");
    ++okays;
  }});
  const auto alert = shown();
  ASSERT_TRUE(alert);
  // After 0.1 seconds the alert is still fading in; another 0.5 lets it settle, so its button can
  // be found.
  fixture.host.advance(0.1);
  EXPECT_LT(alert->view()->presentationAlpha(), 1);  // presented animated
  fixture.host.advance(0.5);
  ASSERT_TRUE(fixture.host.findView("Okay"));

  ASSERT_TRUE(fixture.host.tap("Okay"));
  fixture.host.advance(0.5);
  EXPECT_FALSE(fixture.host.findView("Okay"));
  EXPECT_EQ(screen->presentedViewController(), nullptr);
  EXPECT_EQ(okays, 1);
  // A further second shows that the handler does not run again once the alert has gone.
  fixture.host.advance(1);
  EXPECT_EQ(okays, 1);
}

}  // namespace
