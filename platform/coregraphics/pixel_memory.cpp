#include "platform/coregraphics/pixel_memory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <limits>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below glibc's largest mmap threshold malloc recycles freed memory, which costs no page
// faults; above it every buffer would be a fresh mapping of small pages.
constexpr std::size_t kMappedFrom = std::size_t{32} << 20;

}  // namespace

PixelMemory::PixelMemory(std::size_t size) {
  if (size < kMappedFrom) {
    data_ = static_cast<std::uint8_t*>(std::calloc(size, 1));
  } else if (size <= std::numeric_limits<std::size_t>::max() - kHugePage) {
    // Mapped a huge page larger than needed, then trimmed to start on a huge-page boundary:
    // an unaligned start would leave the first and last megabytes in small pages.
    void* mapped =
        mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped != MAP_FAILED) {
      const auto start = reinterpret_cast<std::uintptr_t>(mapped);
      const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
      const std::uintptr_t end = start + size + kHugePage;
      const std::uintptr_t used = aligned + ((size + kPage - 1) & ~(kPage - 1));
      if (aligned > start) {
        munmap(mapped, aligned - start);
      }
      if (end > used) {
        munmap(reinterpret_cast<void*>(used), end - used);
      }
      data_ = reinterpret_cast<std::uint8_t*>(aligned);
      madvise(data_, size, MADV_HUGEPAGE);  // only advice: without it pages stay small
    }
  }
  size_ = data_ != nullptr ? size : 0;
}

PixelMemory::PixelMemory(PixelMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

PixelMemory& PixelMemory::operator=(PixelMemory&& other) noexcept {
  if (this != &other) {
    release(data_, size_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

PixelMemory::~PixelMemory() {
  release(data_, size_);
}

std::uint8_t* PixelMemory::take() {
  size_ = 0;
  return std::exchange(data_, nullptr);
}

void PixelMemory::release(void* data, std::size_t size) {
  if (data == nullptr) {
    return;
  }
  if (size < kMappedFrom) {
    std::free(data);
  } else {
    munmap(data, size);
  }
}

}  // namespace platform
