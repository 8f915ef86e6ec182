#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "platform/scroll/index_range.h"

namespace platform {

// The cells a scrolling list has prepared, by row or item index. Moving to a new visible range
// lets go of the cells that left it before asking for the ones that came in, so a reuse pool
// fed by the first can serve the second and a list never holds much more than a screenful.
template <class Cell>
class VisibleCells {
 public:
  using Cells = std::map<std::size_t, std::shared_ptr<Cell>>;

  // Hands each cell outside `range` to `leave(index, cell)`, then asks `enter(index)` for every
  // index of the range without a cell, in ascending order, and keeps what it returns. A null
  // cell is not kept, so the index is asked again on the next move.
  template <class Leave, class Enter>
  void moveTo(IndexRange range, Leave&& leave, Enter&& enter) {
    for (auto it = cells_.begin(); it != cells_.end();) {
      if (range.contains(it->first)) {
        ++it;
        continue;
      }
      auto leaving = std::move(it->second);
      const std::size_t index = it->first;
      it = cells_.erase(it);
      leave(index, std::move(leaving));
    }
    for (std::size_t index = range.begin; index < range.end; ++index) {
      if (cells_.contains(index))
        continue;
      if (std::shared_ptr<Cell> cell = enter(index))
        cells_.emplace(index, std::move(cell));
    }
  }

  // Lets go of every cell, as a reload does before the rows are asked again.
  template <class Leave>
  void clear(Leave&& leave) {
    Cells leaving;
    leaving.swap(cells_);
    for (auto& [index, cell] : leaving)
      leave(index, std::move(cell));
  }

  // The cell prepared for `index`, or null.
  std::shared_ptr<Cell> cellAt(std::size_t index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second;
  }

  const Cells& cells() const { return cells_; }

 private:
  Cells cells_;
};

}  // namespace platform
