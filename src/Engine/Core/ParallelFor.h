#pragma once
// Work shared out to a few threads: work(i) for every i in [0, n), on this
// thread and up to three more when there are at least `perThread` calls for
// each (a thread costs more than a few hundred small calls). Each thread takes
// the next index not yet taken. The calls must not depend on one another nor
// change shared state.
//
// Errors: when calls throw, the exception of the lowest index is rethrown
// here once every thread has ended, as a loop in index order would throw it
// (no index above it is begun after it threw).
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

template <class Work>
void ParallelFor(size_t n, size_t perThread, Work&& work) {
  const size_t threads = std::min<size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u),
                                          std::max<size_t>(1, n / std::max<size_t>(1, perThread)));
  if (threads <= 1) {
    for (size_t i = 0; i < n; ++i) work(i);
    return;
  }
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex guard;
  size_t failedAt = n;
  std::exception_ptr failure;
  auto run = [&] {
    for (size_t i; !failed.load(std::memory_order_relaxed) && (i = next.fetch_add(1)) < n;) {
      try {
        work(i);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(guard);
        if (i < failedAt) {
          failedAt = i;
          failure = std::current_exception();
        }
        failed = true;
      }
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(threads - 1);
  for (size_t t = 1; t < threads; ++t) helpers.emplace_back(run);
  run();
  for (std::thread& t : helpers) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Engine
