/*
 * Tests the quote reader, a QuotesViewController made from the storyboard, given a category index
 * with setIndexNo and pushed with animation over a plain root on a 375 x 812 screen. The fixture's
 * host drives time, taps, drags and scroll-wheel input, while layOutFrame reproduces one frame
 * without drawing so the paging test can see which cells the table holds. The tests cover what
 * loading takes from quotesByCategory, row height, how preparing or selecting a row sets the
 * current quote, paging and cell reuse, theming, bar and swipe state, the hidden share panel, the
 * review check on opening, and where the swipe hint sits.
 */
#include "screens/quotes_view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/quotes_by_category.h"
#include "platform/foundation/ns_process_info.h"
#include "platform/foundation/ns_user_defaults.h"
#include "platform/store/sk_store_review_controller.h"
#include "platform/uikit/ns_layout_constraint.h"
#include "platform/uikit/transient_message.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "review/app_opened_count.h"
#include "tests/support/diagnostic_recorder.h"
#include "tests/support/screen_fixture.h"

namespace {

// Readers opened the way the category list opens them, in a navigation controller whose root is
// a plain screen, on a 375 x 812 screen unless a test says otherwise.
class QuotesReader : public ::testing::Test {
 protected:
  QuotesReader() { fixture.show(std::make_shared<UIViewController>(std::nullopt, nullptr)); }

  // make only sets the index and leaves the view unloaded, so a test can observe loading itself.
  std::shared_ptr<QuotesViewController> make(long category) {
    auto reader = fixture.instantiate<QuotesViewController>("QuotesViewController");
    reader->setIndexNo(category);
    return reader;
  }
  std::shared_ptr<QuotesViewController> open(long category) {
    auto reader = make(category);
    // The push is animated, so advancing half a second lets the transition finish and the first
    // page appear.
    fixture.navigation->pushViewController(reader, true);
    fixture.host.advance(0.5);
    return reader;
  }
  static std::shared_ptr<UILabel> shownLabel(const QuotesViewController& reader) {
    const auto cells = reader.msgTable()->visibleCells();
    // Returns null unless exactly one cell is visible, which is the case when the table rests on a
    // page.
    return cells.size() == 1 ? cells.front()->textLabel() : nullptr;
  }
  // A frame as the host makes one, without drawing: ticks, due tasks and layout, which is where
  // the table prepares rows.
  void layOutFrame() {
    // The order matters: the clock moves, the window ticks animations and scrolling at the new
    // time, due tasks run, and then layout asks the table for rows.
    fixture.clock->advance(platform::HeadlessHost::frameInterval);
    fixture.window->tick(fixture.clock->now());
    fixture.loop.runDueTasks();
    fixture.window->layoutIfNeeded();
  }

  ScreenFixture fixture;
};

TEST_F(QuotesReader, LoadingTakesTheCategoryAndItsFirstQuoteBeforeAnyRowIsPrepared) {
  const struct {
    long category;
    long rows;
  } cases[] = {{0, 61}, {1, 220}, {7, 113}, {10, 163}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    const auto reader = make(c.category);
    reader->loadViewIfNeeded();
    const QuoteList quotes = quotesByCategory()[static_cast<std::size_t>(c.category)];
    // No cells exist yet, so the first quote became current during loading, not through row
    // preparation.
    EXPECT_TRUE(reader->msgTable()->visibleCells().empty());
    EXPECT_EQ(reader->currentMsg(), quotes[0]);
    EXPECT_EQ(reader->currentMsgArray(), std::vector<std::string>(quotes.begin(), quotes.end()));
    // The default font and size before any theme is applied.
    EXPECT_EQ(reader->selectedFont()->fontName(), "Poppins-SemiBold");
    EXPECT_EQ(reader->selectedFont()->pointSize(), 34);
    EXPECT_EQ(reader->msgTable()->numberOfRowsInSection(0), c.rows);
    EXPECT_TRUE(reader->msgTable()->isPagingEnabled());
    EXPECT_EQ(reader->msgTable()->delegate(), reader);
    EXPECT_EQ(reader->msgTable()->dataSource(), reader);
  }
}

TEST_F(QuotesReader, ACategoryTheCatalogueLacksOpensEmptyInsteadOfFailing) {
  testing_support::DiagnosticRecorder recorder;
  // Index 11 is one past the last category. The reader logs one diagnostic and shows zero rows
  // instead of failing.
  const auto reader = make(11);
  reader->loadViewIfNeeded();
  EXPECT_EQ(recorder.countOf("no quote category 11"), 1u);
  EXPECT_EQ(reader->currentMsg(), "");
  EXPECT_EQ(reader->msgTable()->numberOfRowsInSection(0), 0);
}

TEST_F(QuotesReader, ARowIsAsHighAsTheRootViewWhateverTheTablesHeight) {
  const auto reader = open(3);
  const auto table = reader->msgTable();
  const NSIndexPath row = NSIndexPath::indexPathForRow(5, 0);
  // The row height is the root view's height, so row 5 starts at 5 * 812 = 4060.
  EXPECT_EQ(reader->heightForRowAtIndexPath(*table, row), 812);
  EXPECT_EQ(table->rectForRowAtIndexPath(row), CGRectMake(0, 5 * 812, 375, 812));
  // Shrinking the table leaves the height unchanged, while resizing the root view changes it,
  // because the height is read on each call.
  table->setFrame(CGRectMake(0, 0, 375, 500));
  EXPECT_EQ(reader->heightForRowAtIndexPath(*table, row), 812);
  reader->view()->setFrame(CGRectMake(0, 0, 375, 667));
  EXPECT_EQ(reader->heightForRowAtIndexPath(*table, row), 667) << "read at every call";
}

TEST_F(QuotesReader, PreparingARowMakesItsQuoteCurrentWhereverTheRowIs) {
  const auto reader = open(4);
  const QuoteList quotes = quotesByCategory()[4];
  const auto cell =
      reader->cellForRowAtIndexPath(*reader->msgTable(), NSIndexPath::indexPathForRow(40, 0));
  EXPECT_EQ(reader->currentMsg(), quotes[40]);
  const auto& label = cell->textLabel();
  EXPECT_EQ(label->text(), std::string(quotes[40]));
  EXPECT_EQ(label->numberOfLines(), 0);
  EXPECT_EQ(label->textColor(), UIColor::whiteColor());
  EXPECT_EQ(label->font(), reader->selectedFont());
  EXPECT_EQ(label->textAlignment(), NSTextAlignmentCenter);

  // A drag that shows part of the next page and springs back leaves that page's quote current.
  fixture.host.drag(CGPointMake(187, 600), CGPointMake(187, 400), 1.0);
  fixture.host.advance(0.5);
  // The 200-point drag is under a quarter of an 812-point page, so paging springs back to offset
  // 0. Row 1 was prepared while partly visible, which leaves quotes[1] current while quotes[0] is
  // the one shown.
  EXPECT_EQ(reader->msgTable()->contentOffset().y, 0);
  EXPECT_EQ(shownLabel(*reader)->text(), std::string(quotes[0]));
  EXPECT_EQ(reader->currentMsg(), quotes[1]);
}

TEST_F(QuotesReader, SelectingARowMakesItsQuoteCurrentAndChangesNothingElse) {
  const auto reader = open(2);
  const QuoteList quotes = quotesByCategory()[2];
  const auto table = reader->msgTable();
  // Selecting row 9 sets the current quote without scrolling to it or touching the font.
  reader->didSelectRowAtIndexPath(*table, NSIndexPath::indexPathForRow(9, 0));
  EXPECT_EQ(reader->currentMsg(), quotes[9]);
  EXPECT_EQ(table->contentOffset().y, 0);
  EXPECT_EQ(reader->selectedFont()->fontName(), "Poppins-SemiBold");
  // A tap on the page is the share panel's tap recogniser's, which takes it from the table as
  // the platform's recognisers do: no row is selected by it.
  fixture.host.tap(CGPointMake(187, 400));
  fixture.host.advance(1);
  EXPECT_EQ(reader->currentMsg(), quotes[9]);
  EXPECT_FALSE(table->indexPathForSelectedRow());
}

TEST_F(QuotesReader, PagingThroughAllOfFriendshipAndBackHoldsAScreenfulOfCells) {
  const auto reader = open(1);
  const QuoteList quotes = quotesByCategory()[1];
  const auto table = reader->msgTable();
  std::set<const UITableViewCell*> held;
  // Each call sends one wheel step, then runs 24 frames for paging to settle, putting every
  // visible cell's address into held.
  const auto turn = [&](CGFloat steps, std::size_t expected) {
    fixture.window->sendScrollWheel(CGPointMake(187, 400), steps);
    for (int frame = 0; frame < 24; ++frame) {
      layOutFrame();
      for (const auto& cell : table->visibleCells())
        held.insert(cell.get());
    }
    ASSERT_EQ(table->contentOffset().y, 812 * static_cast<CGFloat>(expected));
    ASSERT_EQ(reader->currentMsg(), quotes[expected]) << "the page that came in";
  };
  // Goes forward to the last page, then back to the first. Because the decrement is in the
  // condition, the second loop runs page from size - 2 down to 0.
  for (std::size_t page = 1; page < quotes.size(); ++page)
    turn(1, page);
  for (std::size_t page = quotes.size() - 1; page-- > 0;)
    turn(-1, page);
  // A small set of distinct cells over the whole trip shows that rows are reused rather than made
  // anew.
  EXPECT_LE(held.size(), 3u) << "one page on screen, the next one coming in, and a spare";
}

TEST_F(QuotesReader, AThemeRestylesTheRowsPreparedFromThenOnForThisReaderOnly) {
  const auto reader = open(5);
  const QuoteList quotes = quotesByCategory()[5];
  // Moves to page 1, then selects row 20 so the current quote is far from the page on screen.
  fixture.host.scrollWheel(CGPointMake(187, 400), 1);
  fixture.host.advance(0.5);
  reader->didSelectRowAtIndexPath(*reader->msgTable(), NSIndexPath::indexPathForRow(20, 0));
  const auto picture = UIImage::imageNamed("BG6");
  ASSERT_TRUE(picture);
  reader->applyTheme(picture, "AthloneDEMO");
  EXPECT_EQ(reader->bgImgView()->image(), picture);
  EXPECT_EQ(reader->selectedFont()->fontName(), "AthloneDEMO");
  EXPECT_EQ(reader->selectedFont()->pointSize(), 34);
  // One frame lets the reload started by applyTheme prepare the visible page again, which makes
  // quotes[1] current in place of row 20.
  fixture.host.frame();
  EXPECT_EQ(shownLabel(*reader)->font()->fontName(), "AthloneDEMO");
  EXPECT_EQ(reader->currentMsg(), quotes[1]) << "the reload prepared the page on screen again";

  // A fresh reader on the same category starts with the default font and BG1, so the theme did not
  // carry over.
  fixture.navigation->popViewControllerAnimated(false);
  const auto next = open(5);
  EXPECT_EQ(next->selectedFont()->fontName(), "Poppins-SemiBold");
  EXPECT_EQ(shownLabel(*next)->font()->pointSize(), 34);
  EXPECT_EQ(next->bgImgView()->image(), UIImage::imageNamed("BG1"));
}

TEST_F(QuotesReader, AppearingShowsTheBarAndLeavesTheEdgeSwipeOff) {
  // Hidden beforehand, so the reader's appearance has to show the bar.
  fixture.navigation->navigationBar()->setHidden(true);
  const auto reader = open(0);
  EXPECT_FALSE(fixture.navigation->navigationBar()->isHidden());
  EXPECT_FALSE(fixture.navigation->interactivePopGestureRecognizer()->isEnabled());
  EXPECT_EQ(fixture.window->statusBarStyle(), UIStatusBarStyleLightContent);
  EXPECT_TRUE(reader->navigationController());
}

TEST_F(QuotesReader, TheSharePanelWaitsOutOfSightBelowTheScreen) {
  const auto reader = open(0);
  const auto constraint = reader->shareViewBottomConstraint();
  ASSERT_TRUE(constraint);
  EXPECT_EQ(constraint->constant(), -300);
  const CGRect panel = constraint->firstItem()->frame();
  EXPECT_GE(panel.origin.y, 812);
  EXPECT_FALSE(constraint->firstItem()->isDescendantOfView(reader->containerView().get()))
      << "the panel is no part of the quote card";
  EXPECT_TRUE(reader->msgTable()->isDescendantOfView(reader->containerView().get()));
}

TEST_F(QuotesReader, EveryOpeningRunsTheReviewCheckOnce) {
  int reviews = 0;
  // The store review service is replaced by a counter.
  platform::setStoreReviewService([&](const std::shared_ptr<UIWindowScene>&) { ++reviews; });
  // Before system 14 the request needs no scene, so this fixture's window will do.
  NSProcessInfo::processInfo().setOperatingSystemVersion({13, 0, 0});
  // The count is 1 for the first two openings and 2 for the third. Only two lines are printed,
  // both reading 1, and the service is called once across all three openings.
  NSUserDefaults::standardUserDefaults()->setInteger(1, kAppOpenedCountKey);
  testing::internal::CaptureStdout();
  open(0);
  fixture.navigation->popViewControllerAnimated(false);
  open(6);
  NSUserDefaults::standardUserDefaults()->setInteger(2, kAppOpenedCountKey);
  fixture.navigation->popViewControllerAnimated(false);
  open(6);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "App run count is : 1\nApp run count is : 1\n");
  EXPECT_EQ(reviews, 1);
}

// The swipe hint sits low on the screen, below the opening quote, on the smaller phone and on the
// taller one.
TEST(QuotesReaderHint, SitsAtTheBottomClearOfTheOpeningQuote) {
  // Each size gets its own fixture, so nothing carries over between the two passes.
  for (const CGSize screen : {CGSizeMake(375, 667), CGSizeMake(375, 812)}) {
    SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
    ScreenFixture fixture(screen);
    fixture.show(std::make_shared<UIViewController>(std::nullopt, nullptr));
    const auto reader = fixture.instantiate<QuotesViewController>("QuotesViewController");
    reader->setIndexNo(0);
    fixture.navigation->pushViewController(reader, true);
    fixture.host.advance(0.5);

    std::shared_ptr<platform::TransientMessage> hint;
    // The hint is searched for by type among the root view's direct subviews; if there are
    // several, the last one wins.
    for (const auto& view : reader->view()->subviews()) {
      if (auto message = std::dynamic_pointer_cast<platform::TransientMessage>(view))
        hint = message;
    }
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text(), "Swipe up to change quote.");
    const CGRect placed = hint->convertRectToView(hint->bounds(), nullptr);
    EXPECT_NEAR(CGRectGetMidX(placed), screen.width / 2, 0.5);
    // Centred horizontally, starting in the bottom quarter and not past the bottom edge.
    EXPECT_GT(CGRectGetMinY(placed), screen.height * 3 / 4);
    EXPECT_LE(CGRectGetMaxY(placed), screen.height);

    // The quote's text is centred in its label, at most as high as the label.
    const auto cells = reader->msgTable()->visibleCells();
    ASSERT_EQ(cells.size(), 1u);
    const auto& label = cells.front()->textLabel();
    const CGRect labelRect = label->convertRectToView(label->bounds(), nullptr);
    // sizeThatFits at the label's width with a 10000-point height gives the text's natural height,
    // capped at the label's own height.
    const CGFloat textHeight =
        std::min(label->sizeThatFits(CGSizeMake(CGRectGetWidth(labelRect), 10000)).height,
                 CGRectGetHeight(labelRect));
    // Centred text ends half its height below the label's middle, so the hint must start at or
    // below that point.
    EXPECT_GE(CGRectGetMinY(placed), CGRectGetMidY(labelRect) + textHeight / 2)
        << "the hint covers the quote";
  }
}

}  // namespace
