// Counts every allocation through operator new, to show what the first read of the catalogue
// allocates. It is a program of its own so that nothing has read the catalogue before.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "catalogue/quotes_by_category.h"

namespace {

// Atomic because operator new may be called from any thread while the test toggles counting.
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};

void* allocate(std::size_t size) {
  if (counting) {
    ++allocations;
  }
  // A zero-byte request still gets one byte, so operator new returns a distinct non-null pointer.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  if (counting) {
    ++allocations;
  }
  const auto align = static_cast<std::size_t>(alignment);
  // Rounds up to a multiple of the alignment, which aligned_alloc requires; for example, size 40
  // with alignment 32 gives 64, and size 0 asks for one alignment's worth.
  const std::size_t rounded = (size + align - 1) / align * align;
  if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) {
    return memory;
  }
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocateAligned(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
// Every replacement new hands out memory from malloc or aligned_alloc, and free releases both, so
// each delete form simply frees.
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace {

TEST(QuotesByCategoryFirstUse, AllocatesOnlyTheOuterListOfElevenEntries) {
  counting = true;
  const auto& lists = quotesByCategory();
  counting = false;
  // Exactly one allocation, and a capacity equal to the eleven entries, means the outer list was
  // sized once and never grew.
  EXPECT_EQ(allocations, 1);
  EXPECT_EQ(lists.size(), 11u);
  EXPECT_EQ(lists.capacity(), 11u);

  // The second read must add nothing to the count of 1.
  counting = true;
  quotesByCategory();
  counting = false;
  EXPECT_EQ(allocations, 1) << "a later read allocated";
}

}  // namespace
