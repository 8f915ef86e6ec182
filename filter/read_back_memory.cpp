/*
 * Keeps at most one returned read-back buffer in a process-wide slot guarded by a mutex, so that a
 * later pass of exactly the same byte count can reuse it. take empties the slot only on a size
 * match and otherwise asks the platform for new memory. give puts the returned buffer in the slot.
 */
#include "filter/read_back_memory.h"

#include <mutex>
#include <utility>

#include "platform/coregraphics/pixel_memory.h"

namespace {

struct Spare {
  std::mutex mutex;
  void* data = nullptr;
  std::size_t bytes = 0;
};

// Never destroyed: pictures may give their memory back while the process ends.
Spare& spare() {
  static Spare* const kept = new Spare;
  return *kept;
}

}  // namespace

std::uint8_t* ReadBackMemory::take(std::size_t bytes) {
  {
    Spare& waiting = spare();
    const std::lock_guard lock(waiting.mutex);
    if (waiting.data != nullptr && waiting.bytes == bytes) {
      waiting.bytes = 0;
      return static_cast<std::uint8_t*>(std::exchange(waiting.data, nullptr));
    }
  }
  return platform::PixelMemory(bytes).take();
}

void ReadBackMemory::give(void* /*info*/, const void* data, std::size_t bytes) {
  void* dropped = const_cast<void*>(data);
  std::size_t droppedBytes = bytes;
  {
    Spare& waiting = spare();
    const std::lock_guard lock(waiting.mutex);
    // The returned buffer takes the slot, and whatever it displaces is released after the lock is
    // dropped, so freeing memory never keeps another pass waiting.
    std::swap(dropped, waiting.data);
    std::swap(droppedBytes, waiting.bytes);
  }
  platform::PixelMemory::release(dropped, droppedBytes);
}
