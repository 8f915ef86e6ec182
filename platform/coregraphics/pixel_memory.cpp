#include "platform/coregraphics/pixel_memory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below glibc's largest mmap threshold malloc recycles freed memory, which costs no page
// faults; above it every buffer would be a fresh mapping of small pages.
constexpr std::size_t kMappedFrom = std::size_t{32} << 20;
// Freed buffers from this size up are kept for the next bitmap of the same size, a couple at a
// time: screens make bitmaps of the same few sizes over and over (a saved card and its copy), and
// on some systems first touching fresh memory costs far more than clearing memory in use.
constexpr std::size_t kKeptFrom = std::size_t{1} << 20;
constexpr std::size_t kKeptCount = 2;

struct KeptBuffer {
  void* data;
  std::size_t size;
};

std::mutex keptMutex;
// Never destroyed: buffers may come back from any thread until the process ends.
std::vector<KeptBuffer>& keptBuffers() {
  static auto* kept = new std::vector<KeptBuffer>();
  return *kept;
}

void* takeKept(std::size_t size) {
  std::lock_guard lock(keptMutex);
  auto& kept = keptBuffers();
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->size == size) {
      void* data = it->data;
      kept.erase(it);
      return data;
    }
  }
  return nullptr;
}

}  // namespace

PixelMemory::PixelMemory(std::size_t size) {
  if (size >= kKeptFrom && size < kMappedFrom) {
    if (void* kept = takeKept(size)) {
      data_ = static_cast<std::uint8_t*>(std::memset(kept, 0, size));
      size_ = size;
      return;
    }
  }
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
  if (size >= kKeptFrom && size < kMappedFrom) {
    std::lock_guard lock(keptMutex);
    auto& kept = keptBuffers();
    if (kept.size() == kKeptCount) {
      std::free(kept.front().data);
      kept.erase(kept.begin());
    }
    kept.push_back({data, size});
    return;
  }
  if (size < kMappedFrom) {
    std::free(data);
  } else {
    munmap(data, size);
  }
}

}  // namespace platform
