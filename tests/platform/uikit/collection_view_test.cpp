/*
 * Checks UICollectionView with a flow layout against Items, an object that is both data source and
 * delegate and supplies section counts, item sizes, spacing and insets while recording each call.
 * The fixture builds a 300 x 400 grid filling the window and registers an "Item" prototype that
 * counts the cells it makes. It connects Items and runs one frame, so layout and visible cells
 * exist before each test body starts. The tests then check item frames and content size, cell
 * creation and reuse while scrolling, selection by tap, gestures that must not select, the
 * layout's own settings without a flow delegate, and dequeuing by identifier.
 */
#include "platform/uikit/ui_collection_view.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/window_fixture.h"

namespace {

// A cell that counts how often it is readied for reuse and records each selected-state write. It
// calls the base first, so its own state matches before anything is recorded.
struct CountingCell : UICollectionViewCell {
  using UICollectionViewCell::UICollectionViewCell;
  int reuses = 0;
  std::vector<bool> selections;  // every write of the selected state, in order
  void prepareForReuse() override {
    UICollectionViewCell::prepareForReuse();
    ++reuses;
  }
  void setSelected(bool selected) override {
    UICollectionViewCell::setSelected(selected);
    selections.push_back(selected);
  }
};

// Items of one size in sections, three to a line across a 300-point grid; writes down what the
// grid asks.
struct Items : UICollectionViewDataSource, UICollectionViewDelegateFlowLayout {
  // One section of 30 items unless a test sets other counts.
  std::vector<long> counts{30};
  // 5 + 3 x 290/3 + 5 = 300, so with interitem spacing 0, three items fill a line exactly.
  CGSize size = CGSizeMake(290.0 / 3, 100);
  // Top 2, left 5, bottom 5, right 5. Only section 0 uses these; later sections get 20, 10, 30,
  // 10.
  UIEdgeInsets insets = UIEdgeInsetsMake(2, 5, 5, 5);
  CGFloat lineSpacing = 2;
  std::vector<NSIndexPath> prepared;
  std::vector<NSIndexPath> selected;
  std::vector<NSIndexPath> sized;
  std::vector<long> sectionsAsked;

  long numberOfSectionsInCollectionView(UICollectionView&) override {
    return static_cast<long>(counts.size());
  }
  long numberOfItemsInSection(UICollectionView&, long section) override {
    // The section index is used unchecked, so it must be below counts.size().
    return counts[static_cast<std::size_t>(section)];
  }
  std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(
      UICollectionView& grid, const NSIndexPath& indexPath) override {
    // Recorded before dequeuing, so the list shows every item the grid asked to show, in order.
    prepared.push_back(indexPath);
    return grid.dequeueReusableCellWithReuseIdentifier("Item", indexPath);
  }
  void didSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath) override {
    selected.push_back(indexPath);
  }
  CGSize sizeForItemAtIndexPath(UICollectionView&, UICollectionViewLayout&,
                                const NSIndexPath& indexPath) override {
    sized.push_back(indexPath);
    return size;
  }
  CGFloat minimumLineSpacingForSectionAtIndex(UICollectionView&, UICollectionViewLayout&,
                                              long section) override {
    // Recorded per call, which shows how often the layout asks for each section's spacing.
    sectionsAsked.push_back(section);
    return lineSpacing;
  }
  CGFloat minimumInteritemSpacingForSectionAtIndex(UICollectionView&, UICollectionViewLayout&,
                                                   long) override {
    return 0;
  }
  UIEdgeInsets insetForSectionAtIndex(UICollectionView&, UICollectionViewLayout&,
                                      long section) override {
    return section == 0 ? insets : UIEdgeInsetsMake(20, 10, 30, 10);
  }
};

// Shorthand for an index path in section 0 unless a section is given.
NSIndexPath item(long item, long section = 0) {
  return NSIndexPath::indexPathForItem(item, section);
}

struct CollectionViewTest : ::testing::Test {
  WindowFixture fixture{CGSizeMake(300, 400)};
  std::shared_ptr<UICollectionView> grid = std::make_shared<UICollectionView>(
      CGRectMake(0, 0, 300, 400), std::make_shared<UICollectionViewFlowLayout>());
  std::shared_ptr<Items> items = std::make_shared<Items>();
  int cellsMade = 0;

  CollectionViewTest() {
    fixture.window->addSubview(grid);
    // The factory runs only when no reusable cell is at hand, so cellsMade counts new cells, not
    // dequeues.
    grid->registerPrototype("Item", [this] {
      ++cellsMade;
      return std::make_shared<CountingCell>(CGRectZero);
    });
    grid->setDataSource(items);
    grid->setDelegate(items);
    // The first frame lays out and fills the grid; tests that check call counts see this layout's
    // calls too.
    fixture.host.frame();
  }

  std::vector<long> visibleItems() const {
    std::vector<long> result;
    for (const auto& path : grid->indexPathsForVisibleItems())
      result.push_back(path.item());
    return result;
  }
  std::shared_ptr<CountingCell> cellOf(long index) const {
    // The cast gives null if the grid returns no cell or a cell of another kind.
    return std::dynamic_pointer_cast<CountingCell>(grid->cellForItemAtIndexPath(item(index)));
  }
  CGPoint centreOf(long index) {
    const CGRect frame =
        grid->convertRectToView(grid->frameForItemAtIndexPath(item(index)), nullptr);
    return CGPointMake(CGRectGetMidX(frame), CGRectGetMidY(frame));
  }
};

TEST_F(CollectionViewTest, ItemsLieWhereTheDelegateSaysUnrounded) {
  const CGFloat width = 290.0 / 3;
  const struct {
    long item;
    CGRect frame;
  } cases[] = {
      {0, CGRectMake(5, 2, width, 100)},
      {2, CGRectMake(5 + 2 * width, 2, width, 100)},
      {3, CGRectMake(5, 104, width, 100)},
      {29, CGRectMake(5 + 2 * width, 2 + 9 * 102, width, 100)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const CGRect frame = grid->frameForItemAtIndexPath(item(c.item));
    EXPECT_DOUBLE_EQ(frame.origin.x, c.frame.origin.x);
    EXPECT_DOUBLE_EQ(frame.origin.y, c.frame.origin.y);
    EXPECT_EQ(frame.size, c.frame.size);
  }
  // Ten lines of 100, nine gaps of 2, plus the insets of 2 and 5 give a height of 1025.
  EXPECT_EQ(grid->contentSize(), CGSizeMake(300, 2 + 10 * 100 + 9 * 2 + 5));
  // Item 30 is past the last of 30, so it has no place.
  EXPECT_EQ(grid->frameForItemAtIndexPath(item(30)), CGRectZero);
  // Every item was asked its size, and each section its spacing.
  EXPECT_EQ(items->sized.size(), 30u);
  // Spacing was asked once for the one section, not once per item.
  EXPECT_EQ(items->sectionsAsked, std::vector<long>{0});
}

TEST_F(CollectionViewTest, SectionsLieOneUnderTheOtherEachWithItsOwnInsets) {
  items->counts = {4, 0, 2};
  grid->reloadData();
  fixture.host.frame();
  EXPECT_EQ(grid->numberOfSections(), 3);
  EXPECT_EQ(grid->numberOfItemsInSection(1), 0);
  // Section 0: two lines ending at 2 + 100 + 2 + 100 + 5 = 209; section 1 is its insets alone.
  const CGFloat secondTop = 209 + 20 + 30;
  EXPECT_EQ(grid->frameForItemAtIndexPath(item(0, 2)),
            CGRectMake(10, secondTop + 20, 290.0 / 3, 100));
  EXPECT_EQ(grid->contentSize().height, secondTop + 20 + 100 + 30);
  // The first 0 comes from the fixture's first layout; the reload then asks each of the three
  // sections once.
  EXPECT_EQ(items->sectionsAsked, (std::vector<long>{0, 0, 1, 2}));
  EXPECT_EQ(grid->indexPathForItemAtPoint(CGPointMake(20, secondTop + 30)), item(0, 2));
  EXPECT_EQ(grid->indexPathForItemAtPoint(CGPointMake(20, 103)), std::nullopt) << "between lines";
}

TEST_F(CollectionViewTest, CellsExistOnlyForItemsInViewAndAreReusedAsTheGridScrolls) {
  // 400 points show lines 0 to 3 (the fourth from 308): twelve items.
  EXPECT_EQ(visibleItems().size(), 12u);
  EXPECT_EQ(cellsMade, 12);
  std::set<const UICollectionViewCell*> seen;
  // The largest offset is 1025 - 400 = 625; steps of 7 pass every line through the view.
  for (CGFloat offset = 0; offset <= grid->contentSize().height - 400; offset += 7) {
    grid->setContentOffset(CGPointMake(0, offset));
    fixture.host.frame();
    for (const auto& cell : grid->visibleCells()) {
      seen.insert(cell.get());
      ASSERT_EQ(cell->superview(), grid.get());
    }
  }
  EXPECT_LE(cellsMade, 12 + 3) << "a screenful and one line";
  // Equal counts mean every cell made was shown at some offset.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(cellsMade));
  int reuses = 0;
  for (const auto* cell : seen)
    reuses += static_cast<const CountingCell*>(cell)->reuses;
  EXPECT_GT(reuses, 0);
  // Every item was prepared on its way past, each cell at its item's place.
  std::set<long> preparedItems;
  for (const auto& path : items->prepared)
    preparedItems.insert(path.item());
  EXPECT_EQ(preparedItems.size(), 30u);
  for (const auto& path : grid->indexPathsForVisibleItems()) {
    // A frame goes through the view's centre and bounds, which may move its last bit.
    const CGRect shown = grid->cellForItemAtIndexPath(path)->frame();
    const CGRect expected = grid->frameForItemAtIndexPath(path);
    EXPECT_NEAR(shown.origin.x, expected.origin.x, 1e-9);
    EXPECT_NEAR(shown.origin.y, expected.origin.y, 1e-9);
    EXPECT_NEAR(shown.size.width, expected.size.width, 1e-9);
  }
}

TEST_F(CollectionViewTest, ATapSelectsTheItemUnderItAndDeselectsTheOneBefore) {
  // One tap selects item 4. It tells the delegate once and writes true to the cell once.
  fixture.host.tap(centreOf(4));
  EXPECT_EQ(items->selected, std::vector<NSIndexPath>{item(4)});
  EXPECT_TRUE(cellOf(4)->isSelected());
  EXPECT_EQ(cellOf(4)->selections, std::vector<bool>{true});
  fixture.host.tap(centreOf(0));
  EXPECT_EQ(items->selected, (std::vector<NSIndexPath>{item(4), item(0)}));
  // Selecting item 0 writes false to item 4's cell, so a grid keeps one selection at a time.
  EXPECT_EQ(cellOf(4)->selections, (std::vector<bool>{true, false}));
  EXPECT_TRUE(cellOf(0)->isSelected());
  EXPECT_EQ(grid->indexPathsForSelectedItems(), std::vector<NSIndexPath>{item(0)});
  // A tap in the gap between lines selects nothing.
  fixture.host.tap(CGPointMake(50, 103));
  EXPECT_EQ(items->selected.size(), 2u);
  // A reload clears the selection and prepares the items in view again.
  grid->reloadData();
  fixture.host.frame();
  EXPECT_TRUE(grid->indexPathsForSelectedItems().empty());
  EXPECT_FALSE(cellOf(0)->isSelected());
}

TEST_F(CollectionViewTest, ADragOrATapThatStopsTheCoastingGridSelectsNothing) {
  // A drag over 0.3 s scrolls but is not a tap, so nothing is selected.
  fixture.host.drag(CGPointMake(150, 300), CGPointMake(150, 150), 0.3);
  EXPECT_TRUE(items->selected.empty());
  // A quick flick leaves the grid coasting; the tap that catches it only stops it.
  fixture.host.drag(CGPointMake(150, 350), CGPointMake(150, 250), 0.05);
  fixture.host.advance(0.1);
  ASSERT_TRUE(grid->isDecelerating());
  fixture.host.tap(CGPointMake(150, 200));
  EXPECT_TRUE(items->selected.empty());
  EXPECT_FALSE(grid->isDecelerating());
  const CGFloat stoppedAt = grid->contentOffset().y;
  fixture.host.advance(0.5);
  // Once stopped, half a second of frames leaves the offset where it was.
  EXPECT_EQ(grid->contentOffset().y, stoppedAt);
  // Resting, the same tap selects.
  fixture.host.tap(CGPointMake(150, 200));
  EXPECT_EQ(items->selected.size(), 1u);
}

TEST_F(CollectionViewTest, WithoutAFlowDelegateTheLayoutPlacesTheItems) {
  // Plain gives no section count, so the grid must fall back to one section.
  struct Plain : UICollectionViewDataSource {
    long numberOfItemsInSection(UICollectionView&, long) override { return 7; }
    std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(
        UICollectionView& grid, const NSIndexPath& indexPath) override {
      return grid.dequeueReusableCellWithReuseIdentifier("Item", indexPath);
    }
  };
  auto plain = std::make_shared<Plain>();
  grid->setDataSource(plain);
  // An empty weak pointer removes the flow delegate, so the layout's own settings below place the
  // items.
  grid->setDelegate(std::weak_ptr<UICollectionViewDelegate>{});
  const auto& layout = grid->collectionViewLayout();
  layout->setItemSize(CGSizeMake(90, 60));
  layout->setMinimumLineSpacing(4);
  layout->setMinimumInteritemSpacing(5);
  layout->setSectionInset(UIEdgeInsetsMake(1, 10, 1, 10));
  fixture.host.frame();
  EXPECT_EQ(grid->numberOfSections(), 1) << "one section unless the data source says otherwise";
  EXPECT_EQ(grid->frameForItemAtIndexPath(item(4)), CGRectMake(105, 65, 90, 60));
  // Seven items make three lines: insets 1 + 1, three heights of 60 and two gaps of 4.
  EXPECT_EQ(grid->contentSize().height, 1 + 3 * 60 + 2 * 4 + 1);
  EXPECT_EQ(layout->collectionView(), grid.get());
  // A setting changed later places the items again.
  layout->setItemSize(CGSizeMake(280, 60));
  fixture.host.frame();
  // An item 280 wide fills the line, so each item takes a line of its own and item 4 starts at 1 +
  // 4 x 64.
  EXPECT_EQ(grid->frameForItemAtIndexPath(item(4)), CGRectMake(10, 1 + 4 * 64, 280, 60));
}

TEST_F(CollectionViewTest, AnIdentifierWithoutAPrototypeGivesNoCellAndSaysSo) {
  // Captures stderr so the message for the unknown identifier can be checked.
  testing::internal::CaptureStderr();
  EXPECT_EQ(grid->dequeueReusableCellWithReuseIdentifier("Nothing", item(0)), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("'Nothing'"), std::string::npos);
  // A cell made from a prototype takes its identifier and its item's frame.
  const auto cell = grid->dequeueReusableCellWithReuseIdentifier("Item", item(5));
  EXPECT_EQ(cell->reuseIdentifier(), "Item");
  EXPECT_EQ(cell->frame(), grid->frameForItemAtIndexPath(item(5)));
}

}  // namespace
