#pragma once

#include <cstddef>

namespace platform {

// The rows or items [begin, end) of a list, as the visible part of a scrolling list is given.
struct IndexRange {
  std::size_t begin = 0;
  std::size_t end = 0;

  bool empty() const { return end <= begin; }
  std::size_t size() const { return empty() ? 0 : end - begin; }
  bool contains(std::size_t index) const { return index >= begin && index < end; }
  friend bool operator==(const IndexRange&, const IndexRange&) = default;
};

}  // namespace platform
