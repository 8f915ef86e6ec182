#pragma once

#include <cstddef>
#include <cstdint>

// Memory for the pictures that passes read back. Memory fresh from the system is faulted in
// page by page, at many times the cost of the read itself; so the last picture memory given
// back is kept for the next pass of the same size. At most one such buffer waits at a time.
class ReadBackMemory {
 public:
  // Bytes not cleared; null when the memory cannot be had.
  static std::uint8_t* take(std::size_t bytes);
  // Takes back what `take` gave; shaped as a data provider's release callback.
  static void give(void* info, const void* data, std::size_t bytes);
};
