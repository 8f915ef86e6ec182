/*
 * Lays items out in lines, left to right. reload measures each item once and fills each line
 * greedily while the next item plus spacing fits the room within fitTolerance. It hands each line
 * to placeLine, which spreads the items across the room, centres each vertically and records the
 * line's first item and extent. visibleItems binary-searches these top-to-bottom lines for the
 * items a viewport meets.
 */
#include "platform/scroll/flow_grid.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// NaN and negative sizes count as 0.
CGFloat extent(CGFloat value) {
  return std::isnan(value) ? 0 : std::max<CGFloat>(value, 0);
}

}  // namespace

void FlowGrid::reload(CGFloat width, const Section& section, std::size_t itemCount,
                      const SizeOfItem& sizeOfItem) {
  std::vector<CGSize> sizes(itemCount);
  for (std::size_t item = 0; item < itemCount; ++item) {
    const CGSize size = sizeOfItem(item);
    sizes[item] = {extent(size.width), extent(size.height)};
  }
  frames_.assign(itemCount, CGRectZero);
  lines_.clear();

  const EdgeInsets& insets = section.insets;
  const CGFloat room = width - insets.left - insets.right;
  CGFloat top = insets.top;
  for (std::size_t first = 0; first < itemCount;) {
    // A line always takes its first item, even one wider than the room, so the loop always
    // advances.
    CGFloat used = sizes[first].width;
    CGFloat height = sizes[first].height;
    std::size_t end = first + 1;
    for (; end < itemCount; ++end) {
      const CGFloat next = used + section.minimumInteritemSpacing + sizes[end].width;
      if (next > room + fitTolerance)
        break;
      used = next;
      height = std::max(height, sizes[end].height);
    }
    placeLine(first, end, top, height, sizes, section, room);
    // The spacing after the last line is left out of the content size, which uses the last line's
    // bottom.
    top += height + section.minimumLineSpacing;
    first = end;
  }
  const CGFloat linesBottom = lines_.empty() ? insets.top : lines_.back().bottom;
  contentSize_ = {width, linesBottom + insets.bottom};
}

void FlowGrid::placeLine(std::size_t first, std::size_t end, CGFloat top, CGFloat height,
                         const std::vector<CGSize>& sizes, const Section& section, CGFloat room) {
  CGFloat widths = 0;
  for (std::size_t item = first; item < end; ++item)
    widths += sizes[item].width;
  const std::size_t count = end - first;
  // Leftover room is shared equally between gaps: three 100-wide items in room 400 get gaps of 50,
  // so the last one ends at the right inset. A lone item sits at the left inset.
  const CGFloat gap = count > 1 ? (room - widths) / static_cast<CGFloat>(count - 1) : 0;
  CGFloat x = section.insets.left;
  for (std::size_t item = first; item < end; ++item) {
    const CGSize size = sizes[item];
    frames_[item] = CGRectMake(x, top + (height - size.height) / 2, size.width, size.height);
    x += size.width + gap;
  }
  lines_.push_back({first, top, top + height});
}

IndexRange FlowGrid::visibleItems(CGFloat offset, CGFloat viewportHeight) const {
  if (!(viewportHeight > 0))
    return {};
  // This finds the first line whose bottom is below offset, so a line ending exactly at offset is
  // not visible.
  const auto first = std::upper_bound(lines_.begin(), lines_.end(), offset,
                                      [](CGFloat y, const Line& line) { return y < line.bottom; });
  // This finds the first line starting at or below the viewport's bottom, which is the first line
  // not shown.
  const auto after = std::lower_bound(first, lines_.end(), offset + viewportHeight,
                                      [](const Line& line, CGFloat y) { return line.top < y; });
  if (first >= after)
    return {};
  // The range ends at that line's first item, or at the last item when no line lies below.
  const std::size_t end = after == lines_.end() ? frames_.size() : after->firstItem;
  return {first->firstItem, end};
}

}  // namespace platform
