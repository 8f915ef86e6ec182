#include "platform/scroll/row_layout.h"

#include <algorithm>
#include <cmath>

namespace platform {

void RowLayout::reload(std::size_t rowCount, const HeightOfRow& heightOfRow) {
  tops_.assign(1, 0);
  tops_.reserve(rowCount + 1);
  for (std::size_t row = 0; row < rowCount; ++row) {
    const CGFloat height = heightOfRow(row);
    tops_.push_back(tops_.back() + (std::isnan(height) ? 0 : std::max<CGFloat>(height, 0)));
  }
}

std::size_t RowLayout::firstRowBelow(CGFloat y) const {
  // Row r ends at tops_[r + 1]; the first end strictly below y marks the row.
  const auto end = std::upper_bound(tops_.begin() + 1, tops_.end(), y);
  return static_cast<std::size_t>(end - (tops_.begin() + 1));
}

IndexRange RowLayout::visibleRows(CGFloat offset, CGFloat viewportHeight) const {
  if (!(viewportHeight > 0))
    return {};
  const std::size_t first = firstRowBelow(offset);
  // Rows starting at or below the band's end show nothing of themselves.
  const auto after = std::lower_bound(tops_.begin(), tops_.end() - 1, offset + viewportHeight);
  const auto last = static_cast<std::size_t>(after - tops_.begin());
  return first < last ? IndexRange{first, last} : IndexRange{};
}

CGRect RowLayout::frameOfRow(std::size_t row, CGFloat width) const {
  return CGRectMake(0, topOfRow(row), width, heightOfRow(row));
}

}  // namespace platform
