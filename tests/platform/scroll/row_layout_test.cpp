/*
 * Checks RowLayout: reload asks each row's height once and keeps the tops as running sums, and
 * visibleRows returns the half-open range of rows that share at least one point with the band from
 * offset to offset plus viewport. A row that only touches the band at an edge, or has zero height
 * at such an edge, is left out.
 */
#include "platform/scroll/row_layout.h"
#include "tests/platform/scroll/index_range_printer.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace platform {
namespace {

// Rows all 812 tall; 220 of them make 178640 points, and the last page starts at 219 × 812 =
// 177828.
RowLayout pagesOf812(std::size_t count) {
  RowLayout rows;
  rows.reload(count, [](std::size_t) { return 812.0; });
  return rows;
}

struct BandCase {
  CGFloat offset;
  CGFloat viewport;
  IndexRange expected;
};

TEST(RowLayoutTest, RowIsVisibleWhenAnyPointOfItIsInTheBand) {
  const RowLayout rows = pagesOf812(220);
  constexpr std::array cases{
      BandCase{0, 812, {0, 1}},           // exactly the first page
      BandCase{1, 812, {0, 2}},           // one point of the next row shows
      BandCase{811, 812, {0, 2}},         // one point of the first row still shows
      BandCase{812, 812, {1, 2}},         // the first row ends where the band starts
      BandCase{-100, 812, {0, 1}},        // pulled down past the top
      BandCase{177828, 812, {219, 220}},  // the last page
      BandCase{178000, 812, {219, 220}},  // pulled up past the end
      BandCase{178640, 812, {}},          // wholly below the content
      BandCase{-812, 812, {}},            // wholly above it
      BandCase{400, 0, {}},               // no viewport
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset << " viewport " << c.viewport);
    EXPECT_EQ(rows.visibleRows(c.offset, c.viewport), c.expected);
  }
}

TEST(RowLayoutTest, MixedHeightsUsePrefixSums) {
  const std::vector<CGFloat> heights{44, 100, 0.5, 300, 20, 80};  // tops 0 44 144 144.5 444.5 464.5
  RowLayout rows;
  rows.reload(heights.size(), [&](std::size_t row) { return heights[row]; });
  EXPECT_DOUBLE_EQ(rows.contentHeight(), 544.5);
  EXPECT_EQ(rows.frameOfRow(3, 375), CGRectMake(0, 144.5, 375, 300));

  // For example 144 with 0.5 gives only row 2: row 1 ends at 144, and row 3 starts at 144.5, where
  // the band ends.
  constexpr std::array cases{
      BandCase{0, 44, {0, 1}},     BandCase{0, 44.25, {0, 2}},   BandCase{43.5, 1, {0, 2}},
      BandCase{144, 0.5, {2, 3}},  BandCase{144.2, 200, {2, 4}}, BandCase{444.5, 20, {4, 5}},
      BandCase{100, 1000, {1, 6}}, BandCase{544.5, 100, {}},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset << " viewport " << c.viewport);
    EXPECT_EQ(rows.visibleRows(c.offset, c.viewport), c.expected);
  }
  // firstRowBelow(y) gives the first row whose bottom is below y: row 1 ends at 144 and so passes
  // 143.9 but not 144. Past the last row it gives the row count, 6.
  EXPECT_EQ(rows.firstRowBelow(143.9), 1u);
  EXPECT_EQ(rows.firstRowBelow(144), 2u);
  EXPECT_EQ(rows.firstRowBelow(544.5), 6u);
}

// The three new rows of 667 make 2001 points; a band from 1500 to 2312 touches only row 2, which
// starts at 1334.
TEST(RowLayoutTest, ReloadAsksEveryHeightAgainAndReplacesTheOldRows) {
  RowLayout rows = pagesOf812(220);
  std::vector<std::size_t> asked;
  rows.reload(3, [&](std::size_t row) {
    asked.push_back(row);
    return 667.0;
  });
  EXPECT_EQ(asked, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(rows.rowCount(), 3u);
  EXPECT_DOUBLE_EQ(rows.contentHeight(), 2001);
  EXPECT_EQ(rows.visibleRows(1500, 812), (IndexRange{2, 3}));

  // Zero rows: no content, and any band is empty.
  rows.reload(0, [](std::size_t) { return 812.0; });
  EXPECT_EQ(rows.rowCount(), 0u);
  EXPECT_DOUBLE_EQ(rows.contentHeight(), 0);
  EXPECT_TRUE(rows.visibleRows(0, 812).empty());
}

// Negative and NaN heights count as zero, so rows 1 and 2 both sit at 100 and row 3 starts there
// too; the band from 150 to 160 reaches only row 3.
TEST(RowLayoutTest, NegativeOrNaNHeightCountsAsEmptyRow) {
  const std::vector<CGFloat> heights{100, -50, std::numeric_limits<CGFloat>::quiet_NaN(), 100};
  RowLayout rows;
  rows.reload(heights.size(), [&](std::size_t row) { return heights[row]; });
  EXPECT_DOUBLE_EQ(rows.contentHeight(), 200);
  EXPECT_DOUBLE_EQ(rows.topOfRow(3), 100);
  EXPECT_EQ(rows.visibleRows(150, 10), (IndexRange{3, 4}));
}

}  // namespace
}  // namespace platform
