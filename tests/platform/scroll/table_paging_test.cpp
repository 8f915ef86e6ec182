#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "platform/scroll/scroll_motion.h"
#include "tests/platform/scroll/fake_table.h"

namespace platform {
namespace {

constexpr CGFloat page = 812;
constexpr double frame = 1.0 / 60;

// A paged table of 220 rows as high as its viewport, laid out after every move as a table view
// will be: the motion gives the offset, the row layout the rows in view, the reuse pool the cells.
class TablePagingTest : public testing::Test {
 protected:
  TablePagingTest() {
    table.rows.reload(220, [](std::size_t) { return page; });
    motion.setBounds(table.rows.contentHeight(), page);
    motion.setPagingEnabled(true);
    layout();
  }

  void layout() {
    table.show(motion.offset(), page);
    mostHeld = std::max(mostHeld, table.cellsHeld());
  }

  // A slow swipe over `pages` (positive: up, to the next row), then the snap, frame by frame.
  void swipe(CGFloat pages) {
    motion.beginDrag(now);
    for (int step = 1; step <= 8; ++step) {
      now += frame;
      motion.dragTo(-pages * page * step / 8);
      layout();
    }
    motion.release(0, now);
    while (motion.phase() != ScrollMotion::Phase::resting) {
      now += frame;
      motion.tick(now);
      layout();
    }
  }

  std::size_t lastPrepared() const { return table.prepared.back(); }

  FakeTable table;
  ScrollMotion motion;
  double now = 0;
  std::size_t mostHeld = 0;
};

TEST_F(TablePagingTest, PagingThroughAllRowsAndBackHoldsAScreenfulPlusTwo) {
  for (std::size_t row = 1; row < 220; ++row) {
    swipe(0.6);
    ASSERT_EQ(motion.offset(), static_cast<CGFloat>(row) * page);
    ASSERT_EQ(lastPrepared(), row) << "the row that came into view is prepared last";
  }
  for (std::size_t row = 219; row-- > 0;) {
    swipe(-0.6);
    ASSERT_EQ(motion.offset(), static_cast<CGFloat>(row) * page);
    ASSERT_EQ(lastPrepared(), row) << "paging back prepares the row again";
  }
  EXPECT_LE(mostHeld, 1u + 2u);
  EXPECT_EQ(table.visible.cells().size(), 1u);
  EXPECT_EQ(table.visible.cellAt(0)->row, 0u);
}

TEST_F(TablePagingTest, ADragThatSpringsBackLeavesTheNextRowPreparedLast) {
  swipe(0.6);
  swipe(0.4);
  EXPECT_EQ(motion.offset(), page);
  EXPECT_EQ(lastPrepared(), 2u);
  EXPECT_EQ(table.visible.cells().size(), 1u);
}

}  // namespace
}  // namespace platform
