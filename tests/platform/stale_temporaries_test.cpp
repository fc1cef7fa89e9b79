// The temporaries of saves that ended with their process: found by name in
// a directory at start-up and removed, at once in a directory of ordinary
// size and by a process of its own in a very large one; the temporaries of a
// living process and names that only look alike stay.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/end_signals.h"
#include "support/scratch_directory.h"

namespace korvo::platform {
namespace {

namespace fs = std::filesystem;

// A process that has ended: its number is free.
long endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(StaleTemporaries, GivenTemporariesOfEndedAndLivingProcessesWhenRemovedThenOnlyTheEndedOnesGo) {
  for (const std::uintmax_t scanAtOnceBytes : {kScanAtOnceBytes, std::uintmax_t{0}}) {
    const bool meanwhile = scanAtOnceBytes == 0;
    const fs::path dir = testing::scratchDirectory(meanwhile ? "stale-meanwhile" : "stale-at-once");
    const std::string gone = temporaryName(endedProcess(), 3);
    const std::string living = temporaryName(static_cast<long>(::getppid()), 1);
    for (const std::string& name : {gone, living, std::string(".korvo-12-x.tmp"), std::string("korvo-1-1.tmp")}) {
      std::ofstream(dir / name) << "bytes";
    }
    removeStaleTemporaries(std::vector<fs::path>{dir}, scanAtOnceBytes);
    if (meanwhile) {
      for (int i = 0; i < 500 && fs::exists(dir / gone); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(fs::exists(dir / gone)) << (meanwhile ? "meanwhile" : "at once");
    EXPECT_TRUE(fs::exists(dir / living));
    EXPECT_TRUE(fs::exists(dir / ".korvo-12-x.tmp"));
    EXPECT_TRUE(fs::exists(dir / "korvo-1-1.tmp"));
  }
}

}  // namespace
}  // namespace korvo::platform
