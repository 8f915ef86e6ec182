/*
 * Exercises a table view whose data source and delegate are both one Rows object. Rows records
 * each row it is asked to prepare and each row selected. Cells come from a prototype registered as
 * "Row", and the fixture counts every new cell it makes. The 200 x 300 window shows three
 * 100-point rows of twenty. Each test sets the offset or drives touches and wheel events, runs
 * frame() or advance() so the table lays out, and then checks the visible rows, cell reuse,
 * frames, selection and diagnostics.
 */
#include "platform/uikit/ui_table_view.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/uikit/ui_label.h"
#include "tests/support/diagnostic_recorder.h"
#include "tests/support/window_fixture.h"

namespace {

// Counts prepareForReuse calls, so a test can see that a given cell object was recycled. The base
// class runs first.
struct CountingCell : UITableViewCell {
  using UITableViewCell::UITableViewCell;
  int reuses = 0;
  void prepareForReuse() override {
    UITableViewCell::prepareForReuse();
    ++reuses;
  }
};

// Rows of a given height, each cell showing its row number; writes down what the table asks.
struct Rows : UITableViewDataSource, UITableViewDelegate {
  long count = 0;
  CGFloat height = 100;
  // Chooses between the dequeue that takes an index path and the one that does not, so reuse can
  // be checked both ways.
  bool withIndexPath = true;
  std::vector<long> prepared;
  std::vector<long> selected;

  long numberOfRowsInSection(UITableView&, long) override { return count; }
  CGFloat heightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return height; }
  std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(UITableView& table,
                                                         const NSIndexPath& indexPath) override {
    prepared.push_back(indexPath.row());
    auto cell = withIndexPath ? table.dequeueReusableCellWithIdentifier("Row", indexPath)
                              : table.dequeueReusableCellWithIdentifier("Row");
    // A dequeue can give null, as the unknown identifier test shows, so text is only set on a real
    // cell.
    if (cell)
      cell->textLabel()->setText(std::to_string(indexPath.row()));
    return cell;
  }
  void didSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override {
    selected.push_back(indexPath.row());
  }
};

struct TableViewTest : ::testing::Test {
  WindowFixture fixture{CGSizeMake(200, 300)};
  std::shared_ptr<UITableView> table =
      addView<UITableView>(*fixture.window, CGRectMake(0, 0, 200, 300));
  // Held by shared_ptr because the table takes it as both data source and delegate.
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  int cellsMade = 0;

  TableViewTest() {
    rows->count = 20;
    // Runs only when the table needs a new cell rather than a reused one, so cellsMade counts
    // cells created.
    table->registerPrototype("Row", [this] {
      ++cellsMade;
      return std::make_shared<CountingCell>(UITableViewCellStyleDefault, "Row");
    });
    table->setDataSource(rows);
    table->setDelegate(rows);
    // A first frame lays out rows 0 to 2 before every test.
    fixture.host.frame();
  }

  std::vector<long> visibleRows() const {
    std::vector<long> result;
    for (const auto& path : table->indexPathsForVisibleRows())
      result.push_back(path.row());
    return result;
  }
  std::string textOf(const std::shared_ptr<UITableViewCell>& cell) const {
    return cell->textLabel()->text().value_or("");
  }
};

TEST_F(TableViewTest, ARowIsPreparedAsSoonAsAnyPointOfItComesIntoView) {
  // At offset 0.5 the view spans 0.5 to 300.5, so row 3 at 300 to 400 has a point in view and is
  // prepared.
  EXPECT_EQ(rows->prepared, (std::vector<long>{0, 1, 2}));
  table->setContentOffset(CGPointMake(0, 0.5));
  fixture.host.frame();
  EXPECT_EQ(rows->prepared, (std::vector<long>{0, 1, 2, 3}));
  EXPECT_EQ(visibleRows(), (std::vector<long>{0, 1, 2, 3}));
  table->setContentOffset(CGPointMake(0, 100));
  fixture.host.frame();
  // At offset 100 the span is 100 to 400. Row 0 ends exactly at 100, so it no longer counts as
  // visible.
  EXPECT_EQ(visibleRows(), (std::vector<long>{1, 2, 3}));
  // Row 0 comes back into view and is prepared again.
  table->setContentOffset(CGPointMake(0, 99));
  fixture.host.frame();
  EXPECT_EQ(rows->prepared.back(), 0);
  // The content height is 20 rows times 100, so 2000.
  EXPECT_EQ(table->contentSize(), CGSizeMake(200, 2000));
}

TEST_F(TableViewTest, CellsShowTheirRowsAtTheRowsPlaces) {
  // The span 250 to 550 meets rows 2 to 5. Cell frames are in content coordinates, so row 2 sits
  // at y 200.
  table->setContentOffset(CGPointMake(0, 250));
  fixture.host.frame();
  const auto cells = table->visibleCells();
  ASSERT_EQ(cells.size(), 4u);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(textOf(cells[i]), std::to_string(2 + i));
    EXPECT_EQ(cells[i]->frame(), CGRectMake(0, 200 + 100 * static_cast<CGFloat>(i), 200, 100));
    EXPECT_EQ(cells[i]->superview(), table.get());
  }
}

TEST_F(TableViewTest, PagingThroughAllRowsAndBackReusesAScreenfulOfCells) {
  // 220 rows of 300 points each fill exactly one screen, so every page shows a single row.
  rows->count = 220;
  rows->height = 300;
  rows->withIndexPath = false;
  table->setPagingEnabled(true);
  table->reloadData();
  fixture.host.frame();
  std::set<const UITableViewCell*> seen;
  // A quick 120-point drag up (direction 1) or down (-1), then time to settle. The test expects
  // exactly one page turn per call. seen gathers every distinct cell object shown.
  const auto page = [&](CGFloat direction, long expected) {
    fixture.host.drag(CGPointMake(100, 150), CGPointMake(100, 150 - direction * 120), 0.1);
    fixture.host.advance(0.4);
    for (const auto& cell : table->visibleCells())
      seen.insert(cell.get());
    ASSERT_EQ(table->contentOffset().y, static_cast<CGFloat>(expected) * 300);
    ASSERT_EQ(rows->prepared.back(), expected) << "the page that came in is prepared last";
    ASSERT_EQ(textOf(table->visibleCells().front()), std::to_string(expected));
  };
  // Turns forward to row 219 and back to row 0, 438 turns in all.
  for (long row = 1; row < 220; ++row)
    page(1, row);
  for (long row = 218; row >= 0; --row)
    page(-1, row);
  // Over all those turns, no more than three cells are ever made or shown.
  EXPECT_LE(cellsMade, 3);
  EXPECT_LE(seen.size(), 3u);
}

TEST_F(TableViewTest, ReusedCellsArePreparedForReuseAndSizedForTheirRow) {
  // Both dequeue forms are tried. Each pass scrolls a full screen away and then back.
  for (const bool withIndexPath : {true, false}) {
    SCOPED_TRACE(withIndexPath);
    rows->withIndexPath = withIndexPath;
    const auto leaving = std::dynamic_pointer_cast<CountingCell>(table->visibleCells().front());
    const int reusesBefore = leaving->reuses;
    table->setContentOffset(CGPointMake(0, 300));  // rows 0 to 2 leave, 3 to 5 come in
    fixture.host.frame();
    // The three cells leaving are reused for rows 3 to 5, so no new cell is made.
    EXPECT_EQ(cellsMade, 3);
    EXPECT_EQ(leaving->reuses, reusesBefore + 1);
    // The reused cell has the row's 100-point height.
    EXPECT_EQ(leaving->frame().size, CGSizeMake(200, 100));
    table->setContentOffset(CGPointZero);
    fixture.host.frame();
  }
  // With an index path the cell has the row's size before the data source sees it again.
  const auto cell =
      table->dequeueReusableCellWithIdentifier("Row", NSIndexPath::indexPathForRow(4, 0));
  // Row 4 starts at 4 x 100 = 400.
  EXPECT_EQ(cell->frame(), CGRectMake(0, 400, 200, 100));
}

TEST_F(TableViewTest, HeightsComeFromTheDelegateOrTheRowHeight) {
  // The delegate's height of 812 puts row 3 at 3 x 812 = 2436.
  rows->height = 812;
  table->reloadData();
  fixture.host.frame();
  EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(3, 0)),
            CGRectMake(0, 3 * 812, 200, 812));
  // An empty weak_ptr removes the delegate, so heights come from rowHeight: 20 x 160 = 3200.
  table->setDelegate(std::weak_ptr<UITableViewDelegate>{});
  table->setRowHeight(160);
  fixture.host.frame();
  EXPECT_EQ(table->contentSize().height, 20 * 160);
  EXPECT_EQ(table->numberOfRowsInSection(0), 20);
}

TEST_F(TableViewTest, ATapSelectsItsRowWhichStaysSelectedButADragDoesNot) {
  // y 150 falls in row 1, which spans 100 to 200.
  fixture.host.tap(CGPointMake(100, 150));
  EXPECT_EQ(rows->selected, std::vector<long>{1});
  EXPECT_EQ(table->indexPathForSelectedRow(), NSIndexPath::indexPathForRow(1, 0));
  fixture.host.advance(1);
  EXPECT_TRUE(table->visibleCells()[1]->isSelected());
  // A drag is a scroll, so it adds no selection.
  fixture.host.drag(CGPointMake(100, 250), CGPointMake(100, 150), 0.3);
  EXPECT_EQ(rows->selected, std::vector<long>{1});
  // Another tap moves the selection; a reload clears it and prepares the rows in view again.
  table->setContentOffset(CGPointZero);
  fixture.host.tap(CGPointMake(100, 50));
  EXPECT_EQ(rows->selected, (std::vector<long>{1, 0}));
  EXPECT_TRUE(table->visibleCells()[0]->isSelected());
  EXPECT_FALSE(table->visibleCells()[1]->isSelected());
  rows->prepared.clear();
  table->reloadData();
  fixture.host.frame();
  EXPECT_EQ(rows->prepared, (std::vector<long>{0, 1, 2}));
  EXPECT_FALSE(table->indexPathForSelectedRow());
  EXPECT_FALSE(table->visibleCells()[0]->isSelected());
}

// A reader's table: wheel events over a row reach the table, and those that come before one
// frame all count, whether as single steps or as one event of several.
TEST_F(TableViewTest, WheelStepsOverARowBeforeOneFrameTurnThatManyPages) {
  // Rows of 300 fill the window, so each page holds one row.
  rows->count = 20;
  rows->height = 300;
  table->setPagingEnabled(true);
  table->reloadData();
  fixture.host.frame();
  struct Case {
    const char* what;
    std::vector<CGFloat> events;
    long expectedRow;  // from row 5
  };
  const Case cases[] = {
      {"three single steps", {1, 1, 1}, 8},
      {"one event of two steps", {2}, 7},
      {"two single steps back", {-1, -1}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Row 5 starts at offset 5 x 300 = 1500.
    table->setContentOffset(CGPointMake(0, 5 * 300));
    fixture.host.frame();
    for (const CGFloat steps : c.events)
      EXPECT_TRUE(fixture.window->sendScrollWheel(CGPointMake(100, 150), steps));
    fixture.host.advance(0.5);
    EXPECT_EQ(table->contentOffset().y, static_cast<CGFloat>(c.expectedRow) * 300);
    // A page shows exactly one row, and it must be the target row.
    ASSERT_EQ(visibleRows(), std::vector<long>{c.expectedRow});
  }
}

// A finger moving up 30 degrees off the vertical is scrolling, not a tap: a paging table turns
// its page on a flick that way, and a list selects no row for it.
TEST_F(TableViewTest, ADragThirtyDegreesOffVerticalScrollsAndSelectsNothing) {
  const CGPoint from = CGPointMake(60, 250);
  // The drag is 60 across and 104 up, length about 120, with an angle off the vertical of
  // atan(60/104), about 30 degrees.
  const CGPoint to = CGPointMake(60 + 60, 250 - 104);  // 120 points long, 30 degrees off
  fixture.host.drag(from, to, 0.5);
  fixture.host.advance(0.2);
  EXPECT_TRUE(rows->selected.empty());
  // The slow 0.5 second drag is expected to scroll more than 80 points.
  EXPECT_GT(table->contentOffset().y, 80);

  rows->height = 300;
  table->setPagingEnabled(true);
  table->reloadData();
  table->setContentOffset(CGPointZero);
  fixture.host.frame();
  fixture.host.drag(from, to, 0.1);
  fixture.host.advance(0.5);
  // The quick 0.1 second flick turns one page of 300 when paging.
  EXPECT_EQ(table->contentOffset().y, 300);
  EXPECT_TRUE(rows->selected.empty());
}

TEST_F(TableViewTest, AnIdentifierWithoutAPrototypeGivesNoCellAndSaysSo) {
  {
    testing_support::DiagnosticRecorder recorder;
    // An unknown identifier gives null and one diagnostic naming it.
    EXPECT_EQ(table->dequeueReusableCellWithIdentifier("Nothing"), nullptr);
    EXPECT_EQ(recorder.countOf("'Nothing'"), 1u);
  }

  // Gives no cell for any row.
  struct Empty : Rows {
    std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(UITableView&,
                                                           const NSIndexPath&) override {
      return nullptr;
    }
  };
  auto empty = std::make_shared<Empty>();
  empty->count = 5;
  table->setDataSource(empty);
  testing_support::DiagnosticRecorder recorder;
  // Two frames at different offsets still produce one message, naming only row 0.
  fixture.host.frame();
  table->setContentOffset(CGPointMake(0, 10));
  fixture.host.frame();
  const std::string said = recorder.text();
  EXPECT_NE(said.find("no cell for row 0"), std::string::npos);
  EXPECT_EQ(said.find("row 1"), std::string::npos) << "said once, not for every row and frame";
  EXPECT_TRUE(table->visibleCells().empty());
}

TEST_F(TableViewTest, AReloadAskedForWhileARowIsPreparedFollowsThoseRows) {
  struct Reloading : Rows {
    bool reloaded = false;
    std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(UITableView& table,
                                                           const NSIndexPath& indexPath) override {
      // The flag makes the reload happen only on the first call; without it every call would
      // reload again.
      if (!reloaded) {
        reloaded = true;
        table.reloadData();
      }
      return Rows::cellForRowAtIndexPath(table, indexPath);
    }
  };
  auto reloading = std::make_shared<Reloading>();
  reloading->count = 20;
  table->setDataSource(reloading);
  fixture.host.frame();
  // Rows 0 to 2 are prepared once, then again for the reload. Only three cells end up visible,
  // with no duplicates.
  EXPECT_EQ(reloading->prepared, (std::vector<long>{0, 1, 2, 0, 1, 2}));
  EXPECT_EQ(table->visibleCells().size(), 3u);
}

}  // namespace
