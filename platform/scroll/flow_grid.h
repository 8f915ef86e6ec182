#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/coregraphics/cg_geometry.h"
#include "platform/scroll/edge_insets.h"
#include "platform/scroll/index_range.h"

namespace platform {

// A one-section vertical flow layout: items left to right in lines, a new line when the next
// item would pass the right inset, lines one under the other. The leftover width of a line is
// spread between its items, so its first item touches the left inset and its last the right
// one; a line of one item sits at the left inset. Items shorter than their line are centred in
// it vertically.
class FlowGrid {
 public:
  struct Section {
    EdgeInsets insets;
    CGFloat minimumLineSpacing = 0;
    CGFloat minimumInteritemSpacing = 0;
  };
  using SizeOfItem = std::function<CGSize(std::size_t item)>;

  // How far a line may pass the room it has and still count as fitting, in points: far below a
  // pixel at any scale, far above the rounding of adding a line's widths, so that three items
  // of (W - 10) / 3 fit between insets of 5 whatever W is.
  static constexpr CGFloat fitTolerance = 1e-3;

  // Places every item, asking each its size once, in order. A negative or NaN extent counts as 0.
  // An item wider than the room between the insets gets a line of its own and keeps its width.
  void reload(CGFloat width, const Section& section, std::size_t itemCount,
              const SizeOfItem& sizeOfItem);

  std::size_t itemCount() const { return frames_.size(); }
  CGSize contentSize() const { return contentSize_; }
  CGRect frameOfItem(std::size_t item) const { return frames_[item]; }

  // The items of every line any part of which lies in [offset, offset + viewportHeight).
  IndexRange visibleItems(CGFloat offset, CGFloat viewportHeight) const;

 private:
  struct Line {
    std::size_t firstItem;
    CGFloat top;
    CGFloat bottom;
  };
  void placeLine(std::size_t first, std::size_t end, CGFloat top, CGFloat height,
                 const std::vector<CGSize>& sizes, const Section& section, CGFloat room);

  std::vector<CGRect> frames_;
  std::vector<Line> lines_;
  CGSize contentSize_;
};

}  // namespace platform
