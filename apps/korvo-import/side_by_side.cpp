/*
 * Shares numbered steps among the calling thread and a few helpers through one atomic counter, so
 * a slow step holds up only its own thread. Failures meet under a mutex and are rethrown after the
 * joins.
 */
#include "side_by_side.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace korvo::importer {

void runSideBySide(std::size_t count, const std::function<void(std::size_t)>& step) {
  std::atomic<std::size_t> next{0};
  std::mutex failureMutex;
  std::exception_ptr failure;
  // One past the last step, so the first failure is always recorded.
  std::size_t failedStep = count;
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        step(i);
      } catch (...) {
        const std::lock_guard lock(failureMutex);
        if (i < failedStep) {
          failedStep = i;
          failure = std::current_exception();
        }
      }
    }
  };
  std::vector<std::thread> helpers;
  const std::size_t wanted = std::min(count, kSideBySideThreads);
  for (std::size_t i = 1; i < wanted; ++i) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no thread to be had: the steps still run, on fewer threads
    }
  }
  work();
  // The helpers use this function's locals by reference, so they must end before it returns.
  for (std::thread& helper : helpers) helper.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace korvo::importer
