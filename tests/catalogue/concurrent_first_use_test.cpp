// A program of its own, so that the readers here are the catalogue's first.
#include <gtest/gtest.h>

#include <array>
#include <latch>
#include <thread>
#include <vector>

#include "catalogue/quotes_by_category.h"

namespace {

TEST(QuotesByCategoryFirstUse, ConcurrentFirstReadersAllSeeOneCompleteCatalogue) {
  constexpr std::size_t kReaders = 8;
  struct Sight {
    const std::vector<QuoteList>* catalogue = nullptr;
    std::vector<std::size_t> listSizes;
  };
  std::array<Sight, kReaders> sights;
  // Each reader waits here until all eight have arrived, so their first calls to quotesByCategory
  // overlap.
  std::latch start(kReaders);
  {
    // Leaving this block destroys the jthreads, which joins them before the main thread compares
    // results.
    std::vector<std::jthread> readers;
    for (Sight& sight : sights) {
      readers.emplace_back([&start, &sight] {
        start.arrive_and_wait();
        const auto& lists = quotesByCategory();
        sight.catalogue = &lists;
        for (QuoteList list : lists) {
          sight.listSizes.push_back(list.size());
        }
      });
    }
  }

  const auto& lists = quotesByCategory();
  std::vector<std::size_t> listSizes;
  for (QuoteList list : lists) {
    listSizes.push_back(list.size());
  }
  ASSERT_EQ(listSizes.size(), 11u);
  for (const Sight& sight : sights) {
    // All readers must get the same address and the same list sizes as a read made after they
    // finished.
    EXPECT_EQ(sight.catalogue, &lists);
    EXPECT_EQ(sight.listSizes, listSizes);
  }
}

}  // namespace
