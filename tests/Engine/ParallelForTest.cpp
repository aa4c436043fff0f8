#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/ParallelFor.h"

// Every index is done exactly once, whether the work is shared out or not.
TEST(ParallelFor, DoesEveryIndexOnce) {
  for (size_t n : {0u, 1u, 499u, 5000u}) {
    std::vector<std::atomic<int>> done(n);
    Engine::ParallelFor(n, 100, [&](size_t i) { done[i].fetch_add(1); });
    for (size_t i = 0; i < n; ++i) ASSERT_EQ(done[i].load(), 1) << "index " << i << " of " << n;
  }
}

// As a loop in index order would: the lowest failing index's error, and
// every index below it done.
TEST(ParallelFor, RethrowsTheErrorOfTheLowestFailingIndex) {
  for (size_t perThread : {1u, 100000u}) {
    std::vector<std::atomic<int>> done(4000);
    try {
      Engine::ParallelFor(done.size(), perThread, [&](size_t i) {
        if (i == 1500 || i == 2600 || i == 3999) throw std::runtime_error("failed at " + std::to_string(i));
        done[i].fetch_add(1);
      });
      FAIL() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "failed at 1500");
    }
    for (size_t i = 0; i < 1500; ++i) ASSERT_EQ(done[i].load(), 1) << "index " << i;
  }
}
