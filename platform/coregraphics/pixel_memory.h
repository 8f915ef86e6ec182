#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Zeroed memory for pixels. A very large bitmap is mapped on its own and asks for huge pages:
// touching fresh memory page by page can cost more than drawing into it.
class PixelMemory {
 public:
  PixelMemory() = default;
  // Empty when the memory cannot be had.
  explicit PixelMemory(std::size_t size);
  PixelMemory(PixelMemory&& other) noexcept;
  PixelMemory& operator=(PixelMemory&& other) noexcept;
  PixelMemory(const PixelMemory&) = delete;
  PixelMemory& operator=(const PixelMemory&) = delete;
  ~PixelMemory();

  std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  explicit operator bool() const { return data_ != nullptr; }

  // Hands the bytes over; whoever takes them gives them back through release.
  std::uint8_t* take();
  static void release(void* data, std::size_t size);

 private:
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace platform
