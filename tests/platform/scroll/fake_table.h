#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scroll/reuse_pool.h"
#include "platform/scroll/row_layout.h"
#include "platform/scroll/visible_cells.h"

namespace platform {

struct FakeCell {
  std::string identifier;
  std::size_t row = 0;
};

// What a table does with the core on every layout pass: prepare the rows in view, reusing the
// cells of rows that left it, and make a cell only when none waits under the row's identifier.
struct FakeTable {
  RowLayout rows;
  ReusePool<FakeCell> pool;
  VisibleCells<FakeCell> visible;
  std::function<std::string(std::size_t row)> identifierOf = [](std::size_t) {
    return std::string("MsgCell");
  };
  std::size_t cellsMade = 0;
  std::vector<std::size_t> prepared;

  void show(CGFloat offset, CGFloat viewportHeight) {
    visible.moveTo(
        rows.visibleRows(offset, viewportHeight),
        [&](std::size_t, std::shared_ptr<FakeCell> cell) { pool.enqueue(cell->identifier, cell); },
        [&](std::size_t row) {
          const std::string identifier = identifierOf(row);
          std::shared_ptr<FakeCell> cell = pool.dequeue(identifier);
          if (!cell) {
            cell = std::make_shared<FakeCell>(FakeCell{identifier});
            ++cellsMade;
          }
          cell->row = row;
          prepared.push_back(row);
          return cell;
        });
  }

  std::size_t cellsHeld() const { return visible.cells().size() + pool.waitingCount(); }
};

}  // namespace platform
