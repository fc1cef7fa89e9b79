// The end of a run by a signal from outside: SIGTERM, SIGINT or SIGHUP during
// a save removes the save's temporary file, leaves the old file as it was and
// ends the run as the signal would; a start removes the temporaries that runs
// whose process is gone left behind.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> temporariesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".korvo-")) names.push_back(name);
  }
  return names;
}

// Quit writes "korvobin.win" as it was (nothing to flush), then "Korvo.txt",
// whose blanks it drops: that save is the one under way.
TEST(EndSignals, GivenASaveUnderWayWhenASignalEndsTheRunThenNoTemporaryIsLeftAndTheOldFileStays) {
  const std::string oldTexts = "2, \"OLD TITLE\" ,\"\",\"\"\r\n";
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const std::string name = "EndSignalAtSave" + std::to_string(signal);
    RunOptions options;
    options.keys = "<Enter><F10>Y\n";
    options.signalAtSave = signal;
    options.files = {{"Korvo.txt", oldTexts}};
    options.copyData = {"korvobin.win"};
    const RunResult result = runKorvo(name, options);
    EXPECT_EQ(result.exitStatus, 128 + signal) << name << ": " << result.output;
    EXPECT_EQ(temporariesIn(result.workDir), std::vector<std::string>{}) << name;
    EXPECT_EQ(readFile(result.workDir / "Korvo.txt"), oldTexts) << name;
    EXPECT_FALSE(fs::exists(result.workDir / "Korvo.ran")) << name << ": the run ended in the save before it";
  }
}

// A process that has ended: its number is free.
pid_t endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(EndSignals, GivenTemporariesOfEndedRunsWhenStartedThenTheyAreRemovedAndOthersStay) {
  const std::string gone = ".korvo-" + std::to_string(endedProcess()) + "-7.tmp";
  const std::string living = ".korvo-" + std::to_string(::getppid()) + "-1.tmp";
  RunOptions options;
  options.keys = "<Enter>";
  options.files = {{gone, "half a save"}, {living, "a save under way"}, {".korvo-notes.tmp", "not ours"},
                   {".korvo-12-x.tmp", "not ours"}};
  const RunResult result = runKorvo("EndSignalStaleTemporaries", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_FALSE(fs::exists(result.workDir / gone));
  for (const auto& kept : {living, std::string(".korvo-notes.tmp"), std::string(".korvo-12-x.tmp")}) {
    EXPECT_TRUE(fs::exists(result.workDir / kept)) << kept;
  }
}

}  // namespace
}  // namespace korvo::e2e
