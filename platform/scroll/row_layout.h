#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/coregraphics/cg_geometry.h"
#include "platform/scroll/index_range.h"

namespace platform {

// Where the rows of a one-section table lie, one under the other from y = 0. Heights are asked
// once per reload and kept as prefix sums, so finding what a band shows is a binary search.
class RowLayout {
 public:
  using HeightOfRow = std::function<CGFloat(std::size_t row)>;

  // Asks every row its height, in order. A negative or NaN height counts as 0, so the row tops
  // keep rising and the searches stay sound.
  void reload(std::size_t rowCount, const HeightOfRow& heightOfRow);

  std::size_t rowCount() const { return tops_.size() - 1; }
  CGFloat contentHeight() const { return tops_.back(); }
  CGFloat topOfRow(std::size_t row) const { return tops_[row]; }
  CGFloat heightOfRow(std::size_t row) const { return tops_[row + 1] - tops_[row]; }

  // The first row whose bottom lies below `y`: the row a band starting at `y` shows first.
  // rowCount() when every row ends at or above `y`.
  std::size_t firstRowBelow(CGFloat y) const;

  // Every row any part of which lies in the band [offset, offset + viewportHeight), even a
  // single point of it: these are the rows a table must have prepared.
  IndexRange visibleRows(CGFloat offset, CGFloat viewportHeight) const;

  CGRect frameOfRow(std::size_t row, CGFloat width) const;

 private:
  std::vector<CGFloat> tops_{0};  // tops_[r] is row r's top; the last entry is the content height
};

}  // namespace platform
