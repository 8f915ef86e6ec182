#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// Cells that scrolled out, waiting under their reuse identifier to show another row or item.
template <class Cell>
class ReusePool {
 public:
  // By reference, so that a caller's `enqueue(cell->identifier(), std::move(cell))` cannot empty
  // `cell` before its identifier is read.
  void enqueue(const std::string& identifier, const std::shared_ptr<Cell>& cell) {
    if (cell)
      waiting_[identifier].push_back(cell);
  }

  // A waiting cell of that identifier, or null: then the caller makes one from the prototype
  // registered under it.
  std::shared_ptr<Cell> dequeue(const std::string& identifier) {
    const auto found = waiting_.find(identifier);
    if (found == waiting_.end() || found->second.empty())
      return nullptr;
    std::shared_ptr<Cell> cell = std::move(found->second.back());
    found->second.pop_back();
    return cell;
  }

  std::size_t waitingCount() const {
    std::size_t count = 0;
    for (const auto& [identifier, cells] : waiting_)
      count += cells.size();
    return count;
  }

 private:
  std::unordered_map<std::string, std::vector<std::shared_ptr<Cell>>> waiting_;
};

}  // namespace platform
