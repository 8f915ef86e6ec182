/*
 * Checks cell reuse on its own pieces and then together through FakeTable. ReusePool hands back
 * only cells queued under the same identifier. VisibleCells::moveTo calls `leave` for rows that
 * went out of view before asking `enter` for rows that came in, so within one pass a cell that
 * leaves is free for a row that enters. Together they hold about a screenful of cells however far
 * the table scrolls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/platform/scroll/fake_table.h"

namespace platform {
namespace {

TEST(ReusePoolTest, DequeueGivesBackOnlyCellsOfTheSameIdentifier) {
  ReusePool<FakeCell> pool;
  auto message = std::make_shared<FakeCell>(FakeCell{"MsgCell"});
  auto category = std::make_shared<FakeCell>(FakeCell{"CatCell"});
  pool.enqueue("MsgCell", message);
  pool.enqueue("CatCell", category);
  // A null cell is not queued, so the count stays at two.
  pool.enqueue("MsgCell", nullptr);
  EXPECT_EQ(pool.waitingCount(), 2u);

  // An identifier with nothing waiting yields null, never a cell of another kind.
  EXPECT_EQ(pool.dequeue("FrameCell"), nullptr);
  EXPECT_EQ(pool.dequeue("CatCell"), category);
  EXPECT_EQ(pool.dequeue("CatCell"), nullptr);
  EXPECT_EQ(pool.dequeue("MsgCell"), message);
  EXPECT_EQ(pool.dequeue("MsgCell"), nullptr);
  EXPECT_EQ(pool.waitingCount(), 0u);
}

TEST(VisibleCellsTest, LeavingCellsGoBeforeEnteringRowsAreAskedInOrder) {
  VisibleCells<FakeCell> visible;
  std::vector<std::string> calls;
  auto leave = [&](std::size_t index, std::shared_ptr<FakeCell>) {
    calls.push_back("leave " + std::to_string(index));
  };
  auto enter = [&](std::size_t index) {
    calls.push_back("enter " + std::to_string(index));
    return std::make_shared<FakeCell>(FakeCell{"MsgCell", index});
  };
  // From [3, 6) to [5, 8): rows 3 and 4 leave first, then 6 and 7 enter, and row 5 keeps its cell
  // without being asked again.
  visible.moveTo({3, 6}, leave, enter);
  visible.moveTo({5, 8}, leave, enter);
  EXPECT_EQ(calls, (std::vector<std::string>{"enter 3", "enter 4", "enter 5", "leave 3", "leave 4",
                                             "enter 6", "enter 7"}));
  EXPECT_EQ(visible.cellAt(5)->row, 5u);
  EXPECT_EQ(visible.cellAt(4), nullptr);

  calls.clear();
  // clear hands every held cell to `leave`, in row order.
  visible.clear(leave);
  EXPECT_EQ(calls, (std::vector<std::string>{"leave 5", "leave 6", "leave 7"}));
  EXPECT_TRUE(visible.cells().empty());
}

TEST(VisibleCellsTest, RowWithoutCellIsAskedAgainOnTheNextMove) {
  VisibleCells<FakeCell> visible;
  int asked = 0;
  auto leave = [](std::size_t, std::shared_ptr<FakeCell>) {};
  auto none = [&](std::size_t) {
    ++asked;
    return std::shared_ptr<FakeCell>();
  };
  // A null from `enter` is not stored, so the same row is asked again on the next move.
  visible.moveTo({0, 1}, leave, none);
  visible.moveTo({0, 1}, leave, none);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(visible.cells().empty());
}

TEST(VisibleCellsTest, ScrollingThroughAllRowsAndBackHoldsAScreenfulPlusOne) {
  FakeTable table;
  // 220 rows each as tall as the viewport: no band of 812 points touches more than two rows, so
  // two cells are enough. A step of 37 rarely lands on a row edge, so most offsets show two rows
  // at once.
  table.rows.reload(220, [](std::size_t) { return 812.0; });
  const CGFloat end = table.rows.contentHeight() - 812;
  std::vector<CGFloat> offsets;
  for (CGFloat offset = 0; offset <= end; offset += 37)
    offsets.push_back(offset);
  for (CGFloat offset = end; offset >= 0; offset -= 37)
    offsets.push_back(offset);
  for (CGFloat offset : offsets) {
    table.show(offset, 812);
    ASSERT_LE(table.cellsHeld(), 2u) << "at offset " << offset;
    for (const auto& [row, cell] : table.visible.cells())
      ASSERT_EQ(cell->row, row) << "at offset " << offset;
  }
  EXPECT_EQ(table.cellsMade, 2u);
  // Every row, down and back, was prepared at least once.
  EXPECT_EQ(std::set<std::size_t>(table.prepared.begin(), table.prepared.end()).size(), 220u);
}

TEST(VisibleCellsTest, CellsAreReusedOnlyUnderTheirOwnIdentifier) {
  FakeTable table;
  // Every third row is tall and has its own identifier, so both kinds are on screen together and
  // each has a pool of its own.
  table.rows.reload(40, [](std::size_t row) { return row % 3 == 0 ? 300.0 : 120.0; });
  table.identifierOf = [](std::size_t row) { return std::string(row % 3 == 0 ? "Tall" : "Short"); };
  for (CGFloat offset = 0; offset < table.rows.contentHeight(); offset += 50) {
    table.show(offset, 667);
    for (const auto& [row, cell] : table.visible.cells())
      ASSERT_EQ(cell->identifier, table.identifierOf(row)) << "row " << row;
  }
  // Reuse still works across the two kinds: far fewer cells than the 40 rows.
  EXPECT_LE(table.cellsMade, 10u);
}

}  // namespace
}  // namespace platform
