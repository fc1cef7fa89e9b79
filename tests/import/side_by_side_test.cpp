/*
 * Checks that runSideBySide calls its step once for each index below the count, and that a
 * throwing step neither stops the others nor leaves the reported failure to chance.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "side_by_side.h"

namespace korvo::importer {
namespace {

TEST(SideBySide, GivenStepCountsAroundTheThreadsWhenRunThenEveryStepRunsOnce) {
  // No steps at all, and the counts just below, at and just above the number of threads, are where
  // sharing out could lose or repeat a step.
  for (std::size_t count : {std::size_t{0}, std::size_t{1}, kSideBySideThreads - 1, kSideBySideThreads,
                            kSideBySideThreads + 1, std::size_t{1000}}) {
    std::vector<std::atomic<int>> runs(count);
    runSideBySide(count, [&runs](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << "step " << i << " of " << count;
  }
}

TEST(SideBySide, GivenStepsThatThrowWhenRunThenTheOthersStillRunAndTheLowestStepsFailureIsThrown) {
  constexpr std::size_t kCount = 200;
  std::vector<std::atomic<int>> runs(kCount);
  try {
    runSideBySide(kCount, [&runs](std::size_t i) {
      ++runs[i];
      // The counter rises before the throw, so steps 37 and 150 count as run too.
      if (i == 37 || i == 150) throw std::runtime_error("step " + std::to_string(i));
    });
    FAIL() << "no failure was thrown";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "step 37");
  }
  for (std::size_t i = 0; i < kCount; ++i) EXPECT_EQ(runs[i].load(), 1) << "step " << i;
}

}  // namespace
}  // namespace korvo::importer
