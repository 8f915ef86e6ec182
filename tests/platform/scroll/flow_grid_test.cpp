#include "platform/scroll/flow_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/platform/scroll/index_range_printer.h"

namespace platform {
namespace {

constexpr FlowGrid::Section themeSection{EdgeInsets{2, 5, 5, 5}, 2, 0};

// The theme grid: a third of the width less the insets, by the height less 10 over 3.5.
FlowGrid themeGrid(CGFloat width, CGFloat height, std::size_t items) {
  FlowGrid grid;
  grid.reload(width, themeSection, items,
              [&](std::size_t) { return CGSizeMake((width - 10) / 3, (height - 10) / 3.5); });
  return grid;
}

TEST(FlowGridTest, ThemeGridHoldsThreeItemsPerLineOnEveryWidth) {
  // 1250 / 3 makes the three widths add up to one ulp more than the room between the insets.
  constexpr std::array widths{320.0, 375.0, 390.0, 393.0, 414.0, 428.0, 1250.0 / 3};
  for (const CGFloat width : widths) {
    SCOPED_TRACE(testing::Message() << "width " << width);
    const FlowGrid grid = themeGrid(width, 812, 62);
    for (std::size_t item = 0; item < 62; ++item) {
      const CGRect frame = grid.frameOfItem(item);
      ASSERT_DOUBLE_EQ(frame.origin.y, grid.frameOfItem(item - item % 3).origin.y) << item;
      if (item % 3 == 0) {
        ASSERT_DOUBLE_EQ(frame.origin.x, 5) << item;
      }
      if (item % 3 == 2 || item == 61) {
        ASSERT_NEAR(CGRectGetMaxX(frame), width - 5, 1e-9) << item;
      }
    }
  }
}

TEST(FlowGridTest, ThemeGridContentHeight) {
  const CGFloat itemHeight = 802 / 3.5;
  // 62 items make 21 lines, the last of two items.
  const FlowGrid grid = themeGrid(375, 812, 62);
  EXPECT_NEAR(grid.contentSize().height, 2 + 21 * itemHeight + 20 * 2 + 5, 1e-9);
  EXPECT_DOUBLE_EQ(grid.contentSize().width, 375);
  EXPECT_NEAR(grid.frameOfItem(61).origin.y, 2 + 20 * (itemHeight + 2), 1e-9);
  EXPECT_EQ(grid.frameOfItem(0).size, CGSizeMake(365.0 / 3, itemHeight));

  // A last line of one item starts at the left inset rather than being spread.
  const FlowGrid sixtyOne = themeGrid(375, 812, 61);
  EXPECT_DOUBLE_EQ(sixtyOne.frameOfItem(60).origin.x, 5);
  EXPECT_NEAR(sixtyOne.contentSize().height, grid.contentSize().height, 1e-9);

  EXPECT_DOUBLE_EQ(themeGrid(375, 812, 0).contentSize().height, 7);
}

TEST(FlowGridTest, ItemWiderThanTheGridTakesALineOfItsOwn) {
  const std::vector<CGSize> sizes{{100, 50}, {400, 80}, {100, 50}, {100, 30}};
  FlowGrid grid;
  grid.reload(375, themeSection, sizes.size(), [&](std::size_t item) { return sizes[item]; });
  EXPECT_EQ(grid.frameOfItem(0), CGRectMake(5, 2, 100, 50));
  EXPECT_EQ(grid.frameOfItem(1), CGRectMake(5, 54, 400, 80));
  EXPECT_EQ(grid.frameOfItem(2), CGRectMake(5, 136, 100, 50));
  // Justified to the right inset and centred in its taller line.
  EXPECT_EQ(grid.frameOfItem(3), CGRectMake(270, 146, 100, 30));
  EXPECT_DOUBLE_EQ(grid.contentSize().height, 191);
}

TEST(FlowGridTest, LeftoverWidthIsSpreadBetweenTheItemsOfALine) {
  FlowGrid grid;
  grid.reload(300, {EdgeInsets{0, 10, 0, 10}, 4, 8}, 5,
              [](std::size_t) { return CGSizeMake(80, 40); });
  // Three fit in 280 (80 + 8 + 80 + 8 + 80 = 256); the 24 left over widen both gaps to 20.
  EXPECT_DOUBLE_EQ(grid.frameOfItem(1).origin.x, 110);
  EXPECT_DOUBLE_EQ(grid.frameOfItem(2).origin.x, 210);
  EXPECT_DOUBLE_EQ(grid.frameOfItem(4).origin.x, 210);
  EXPECT_DOUBLE_EQ(grid.frameOfItem(3).origin.y, 44);
}

struct BandCase {
  CGFloat offset;
  CGFloat viewport;
  IndexRange expected;
};

TEST(FlowGridTest, VisibleItemsAreWholeLinesTouchingTheBand) {
  // Lines of 229.14... every 231.14..., from y = 2.
  const FlowGrid grid = themeGrid(375, 812, 62);
  const CGFloat pitch = 802 / 3.5 + 2;
  const std::array cases{
      BandCase{0, 812, {0, 12}},
      BandCase{-50, 812, {0, 12}},
      BandCase{700, 812, {9, 21}},
      BandCase{2 + pitch - 2, 10, {3, 6}},  // starts where line 0 ends, in the gap
      BandCase{2 + pitch - 2.5, 0.25, {0, 3}},
      BandCase{2 + 20 * pitch, 812, {60, 62}},
      BandCase{grid.contentSize().height, 812, {}},
      BandCase{0, 0, {}},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset << " viewport " << c.viewport);
    EXPECT_EQ(grid.visibleItems(c.offset, c.viewport), c.expected);
  }
}

}  // namespace
}  // namespace platform
