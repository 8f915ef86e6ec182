/*
 * Runs the launched app end to end through a headless host. The path goes from the home screen
 * into the category list, scrolls down to row 7 with the wheel, opens the reader, swipes to the
 * next quote and back, then returns to the list and home. Along the way it checks the navigation
 * bar and the pop gesture on each screen, and the reader's three-second hint. At the end it checks
 * that stdout carries the run-count line exactly once. Helpers count substring occurrences, find
 * the hint among the reader's subviews, and read the one visible quote cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/quotes_by_category.h"
#include "platform/uikit/transient_message.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_navigation_bar.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_window.h"
#include "screens/home_view_controller.h"
#include "screens/quotes_category_view.h"
#include "screens/quotes_view_controller.h"
#include "tests/support/captured_stdout.h"
#include "tests/support/launched_app.h"

namespace {

using testing_support::LaunchedApp;

// Each search restarts one character past the last match, so overlapping matches count: "aaa" with
// "aa" gives 2, and an empty part gives text.size() + 1.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// The swipe hint over the reader, if it is still there.
std::shared_ptr<platform::TransientMessage> hint(const QuotesViewController& reader) {
  // The const_cast lets a const reader reach view(). The loop returns the first transient message
  // whatever its text, or null when none is left.
  for (const auto& view : const_cast<QuotesViewController&>(reader).view()->subviews()) {
    if (auto message = std::dynamic_pointer_cast<platform::TransientMessage>(view))
      return message;
  }
  return nullptr;
}

std::string shownQuote(const QuotesViewController& reader) {
  const auto cells = reader.msgTable()->visibleCells();
  // Gives an empty string when no cell or several cells are visible, as happens mid-scroll, or
  // when the label has no text.
  return cells.size() == 1 ? cells.front()->textLabel()->text().value_or("") : "";
}

// The whole road as a user takes it: Get Started, the category "karma" (row 7), a swipe up to
// the next quote and back, the bar's back button to the list, the list's own back button home.
TEST(ReaderRoad, FromGetStartedThroughKarmaAndBackHome) {
  // Captures stdout from before the launch, so the run-count line printed at start-up is included.
  testing_support::CapturedStdout output;
  LaunchedApp app;
  ASSERT_TRUE(app.launched);
  platform::HeadlessHost& host = *app.host;
  const auto navigation = std::dynamic_pointer_cast<UINavigationController>(
      app.launched->window()->rootViewController());
  ASSERT_TRUE(navigation);

  ASSERT_TRUE(host.tap("getStarted"));
  host.advance(0.5);
  const auto list = std::dynamic_pointer_cast<QuotesCategoryView>(navigation->topViewController());
  ASSERT_TRUE(list);
  EXPECT_TRUE(navigation->navigationBar()->isHidden());
  EXPECT_FALSE(navigation->interactivePopGestureRecognizer()->isEnabled());

  // Row 7 lies below the screen at first: the wheel brings it up.
  const auto table = list->categoryTable();
  const NSIndexPath karmaRow = NSIndexPath::indexPathForRow(7, 0);
  // A point 100 points below the table's visible top, converted once to window coordinates, so
  // every wheel step aims at the same spot.
  const CGPoint overTable =
      table->convertPointToView(CGPointMake(187, table->contentOffset().y + 100), nullptr);
  // Takes at most 40 wheel steps, stopping as soon as the row's bottom is inside the table's
  // frame.
  for (int step = 0; step < 40; ++step) {
    const CGRect row = table->convertRectToView(table->rectForRowAtIndexPath(karmaRow), nullptr);
    if (CGRectGetMaxY(row) <= CGRectGetMaxY(table->frame()))
      break;
    host.scrollWheel(overTable, 1);
  }
  const CGRect row = table->convertRectToView(table->rectForRowAtIndexPath(karmaRow), nullptr);
  ASSERT_LE(CGRectGetMaxY(row), CGRectGetMaxY(table->frame()));
  // The virtual time of opening the reader; the hint's three seconds are measured from here.
  const double opened = app.launched->virtualClock()->now();
  host.tap(CGPointMake(CGRectGetMidX(row), CGRectGetMidY(row)));
  host.advance(0.5);

  const auto reader =
      std::dynamic_pointer_cast<QuotesViewController>(navigation->topViewController());
  ASSERT_TRUE(reader);
  EXPECT_EQ(list->currentIndex(), 7);
  EXPECT_EQ(table->indexPathForSelectedRow(), karmaRow) << "the row stays selected";
  EXPECT_EQ(reader->indexNo(), 7);
  const QuoteList karma = quotesByCategory()[7];
  EXPECT_EQ(reader->msgTable()->numberOfRowsInSection(0), 113);
  EXPECT_EQ(reader->currentMsg(), karma[0]);
  EXPECT_EQ(shownQuote(*reader), karma[0]);
  EXPECT_FALSE(navigation->navigationBar()->isHidden());
  EXPECT_FALSE(navigation->interactivePopGestureRecognizer()->isEnabled());
  EXPECT_EQ(app.launched->window()->statusBarStyle(), UIStatusBarStyleLightContent);

  // The hint shows for three seconds from the opening, then goes.
  ASSERT_TRUE(hint(*reader));
  EXPECT_EQ(hint(*reader)->text(), "Swipe up to change quote.");
  // Advances to 2.9 seconds after the opening, where the hint must still be fully opaque; by 3.4
  // seconds it must be gone.
  host.advance(opened + 2.9 - app.launched->virtualClock()->now());
  ASSERT_TRUE(hint(*reader));
  EXPECT_EQ(hint(*reader)->presentationAlpha(), 1);
  host.advance(0.5);
  EXPECT_FALSE(hint(*reader));

  host.drag(CGPointMake(187, 600), CGPointMake(187, 250), 0.25);
  host.advance(0.4);
  // One quote is one page of 812 points, the screen height, so the second quote starts at offset
  // 812.
  EXPECT_EQ(reader->msgTable()->contentOffset().y, 812);
  EXPECT_EQ(reader->currentMsg(), karma[1]);
  EXPECT_EQ(shownQuote(*reader), karma[1]);
  host.drag(CGPointMake(187, 250), CGPointMake(187, 600), 0.25);
  host.advance(0.4);
  EXPECT_EQ(reader->msgTable()->contentOffset().y, 0);
  EXPECT_EQ(reader->currentMsg(), karma[0]);

  ASSERT_TRUE(host.tap("Back"));
  host.advance(0.6);
  EXPECT_EQ(navigation->topViewController(), list);
  EXPECT_TRUE(navigation->navigationBar()->isHidden());
  EXPECT_FALSE(table->indexPathForSelectedRow()) << "the appearance reloaded the table";
  ASSERT_TRUE(host.tap("categoryBack"));
  host.advance(0.6);
  EXPECT_TRUE(std::dynamic_pointer_cast<HomeViewController>(navigation->topViewController()));

  const std::string printed = output.finish();
  // Exactly one run-count line is printed, and it reads 1.
  EXPECT_EQ(occurrences(printed, "App run count is : "), 1u) << printed;
  EXPECT_EQ(occurrences(printed, "App run count is : 1\n"), 1u) << printed;
}

}  // namespace
