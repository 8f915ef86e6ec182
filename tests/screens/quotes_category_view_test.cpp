/*
 * Tests the category list screen. It is created from the storyboard and pushed without animation
 * over a plain root in a ScreenFixture, which supplies the navigation controller and a host that
 * advances time and delivers taps. The tests cover the picture names from both initialisers, the
 * table wiring, whether each row's picture fits whole in its row, and whether selecting a row
 * pushes a reader on that category while a selection from another table is ignored. They also
 * cover what each appearance resets and the back button inside and outside a navigation
 * controller.
 */
#include "screens/quotes_category_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cells/cat_cell.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "screens/quotes_view_controller.h"
#include "tests/support/screen_fixture.h"

namespace {

// Row r is expected to show kPictures[r] and to open the reader on category r.
const std::vector<std::string> kPictures = {
    "dreams",       "friendship", "funny", "good-morning", "good-night", "hard-work",
    "heart-broken", "karma",      "love",  "motivation",   "success"};

// The category list pushed onto a navigation controller over a plain screen, as Get Started
// pushes it over the home screen.
class CategoryList : public ::testing::Test {
 protected:
  CategoryList() {
    // With the plain root underneath, the list is second on the stack, so a pushed reader makes
    // three controllers.
    fixture.show(std::make_shared<UIViewController>(std::nullopt, nullptr));
    fixture.navigation->pushViewController(list, false);
    // Advancing lets the push finish and the list appear before any test inspects it.
    fixture.host.advance(0.1);
  }

  NSIndexPath row(long r) const { return NSIndexPath::indexPathForRow(r, 0); }
  std::shared_ptr<QuotesViewController> reader() const {
    return std::dynamic_pointer_cast<QuotesViewController>(fixture.navigation->topViewController());
  }

  ScreenFixture fixture;
  // Initialised after fixture because members are built in declaration order and this one is made
  // through the fixture.
  std::shared_ptr<QuotesCategoryView> list =
      fixture.instantiate<QuotesCategoryView>("QuotesCategoryView");
};

TEST_F(CategoryList, ElevenRowsOfPicturesInCatalogueOrderFromEitherInitialiser) {
  EXPECT_EQ(list->catImgArray(), kPictures);
  // A controller made in code, not from the storyboard, must fill the same array.
  EXPECT_EQ(QuotesCategoryView(std::nullopt, nullptr).catImgArray(), kPictures);
  EXPECT_EQ(list->categoryTable()->numberOfRowsInSection(0), 11);
  EXPECT_EQ(list->categoryTable()->dataSource(), list);
  EXPECT_EQ(list->categoryTable()->delegate(), list);
  EXPECT_EQ(list->currentIndex(), 0);
}

TEST_F(CategoryList, EachRowShowsItsCategoryPictureWhole) {
  const auto table = list->categoryTable();
  for (long r = 0; r < 11; ++r) {
    SCOPED_TRACE(kPictures[static_cast<std::size_t>(r)]);
    const auto cell =
        std::dynamic_pointer_cast<CatCell>(list->cellForRowAtIndexPath(*table, row(r)));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isUserInteractionEnabled());
    cell->layoutIfNeeded();
    const auto picture = cell->catImgView();
    ASSERT_TRUE(picture->image());
    EXPECT_EQ(picture->image(), UIImage::imageNamed(kPictures[static_cast<std::size_t>(r)]));
    // contentRect gives where the image is drawn under the view's content mode. Converting that
    // rect into the cell lets the checks below compare it with the row's height and the 375-point
    // width.
    EXPECT_EQ(picture->image()->size(), CGSizeMake(355, 150));
    // The picture's place in its view, inside the row: all of it shows.
    const CGRect shown = picture->convertRectToView(
        platform::contentRect(picture->contentMode(), picture->image()->size(), picture->bounds()),
        cell.get());
    EXPECT_EQ(shown.size, CGSizeMake(355, 150));
    EXPECT_GE(shown.origin.y, 0);
    EXPECT_LE(CGRectGetMaxY(shown), CGRectGetHeight(table->rectForRowAtIndexPath(row(r))));
    EXPECT_GE(shown.origin.x, 0);
    EXPECT_LE(CGRectGetMaxX(shown), 375);
  }
}

TEST_F(CategoryList, ARowOpensTheReaderOnItsCategory) {
  // Calls the delegate method directly, then advances through the push animation.
  list->didSelectRowAtIndexPath(*list->categoryTable(), row(3));
  fixture.host.advance(0.5);
  ASSERT_TRUE(reader());
  EXPECT_EQ(reader()->indexNo(), 3);
  EXPECT_EQ(reader()->modalPresentationStyle(), UIModalPresentationCurrentContext);
  EXPECT_EQ(list->currentIndex(), 3);
  // Root, list and reader.
  EXPECT_EQ(fixture.navigation->viewControllers().size(), 3u);
}

TEST_F(CategoryList, ASelectionFromAnotherTableChangesNothing) {
  // A table the list does not own: the selection must leave the index at 0 and push nothing.
  UITableView other;
  list->didSelectRowAtIndexPath(other, row(3));
  fixture.host.advance(0.5);
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(fixture.navigation->topViewController(), list);
}

TEST_F(CategoryList, EveryAppearanceHidesTheBarTurnsTheSwipeOffAndReloads) {
  const auto table = list->categoryTable();
  EXPECT_TRUE(fixture.navigation->navigationBar()->isHidden());
  EXPECT_FALSE(fixture.navigation->interactivePopGestureRecognizer()->isEnabled());
  // The tap goes through the host's hit testing like a real touch, and the assertion below shows
  // it lands in row 0.
  fixture.host.tap(table->convertPointToView(CGPointMake(187, 80), nullptr));
  fixture.host.advance(0.5);
  ASSERT_TRUE(reader());
  EXPECT_EQ(table->indexPathForSelectedRow(), row(0)) << "selection without deselection";
  // The swipe is re-enabled and the reader has shown the bar, so the list's next appearance must
  // switch the swipe off and hide the bar again.
  fixture.navigation->interactivePopGestureRecognizer()->setEnabled(true);
  fixture.navigation->popViewControllerAnimated(true);
  fixture.host.advance(0.5);
  EXPECT_EQ(fixture.navigation->topViewController(), list);
  EXPECT_TRUE(fixture.navigation->navigationBar()->isHidden());
  EXPECT_FALSE(fixture.navigation->interactivePopGestureRecognizer()->isEnabled());
  // The tap's selection would survive the pop if the table were not reloaded on appearing.
  EXPECT_FALSE(table->indexPathForSelectedRow()) << "reloaded";
}

TEST_F(CategoryList, TheBackButtonPopsAndOutsideANavigationControllerNothingMoves) {
  // Tapping the back control pops the list, leaving only the root.
  ASSERT_TRUE(fixture.host.tap("categoryBack"));
  fixture.host.advance(0.5);
  EXPECT_EQ(fixture.navigation->viewControllers().size(), 1u);

  // A list that was never pushed. backBtn moves nothing, and the selection still records index 4
  // even though there is no stack to take the reader.
  const auto alone = fixture.instantiate<QuotesCategoryView>("QuotesCategoryView");
  alone->loadViewIfNeeded();
  alone->backBtn(nullptr);
  alone->didSelectRowAtIndexPath(*alone->categoryTable(), row(4));
  EXPECT_EQ(alone->currentIndex(), 4) << "the reader is made and dropped";
  EXPECT_FALSE(alone->navigationController());
}

}  // namespace
