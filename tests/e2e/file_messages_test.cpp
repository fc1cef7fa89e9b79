// The handler's messages name the file they are about: the legend texts
// "Korvo.txt" turned into a FIFO before Quit, and a binary map removed after
// its name was checked, in the middle of the load.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";

TEST(FileMessages, GivenTheLegendTextsFileAFifoWhenQuitThenBothMessagesNameIt) {
  RunOptions options;
  options.keys = kStart + "<F10>Y\n<Enter>\n<Enter>\n";
  options.sampleWorkspace = true;
  options.beforeRun = [](const fs::path& dir) {
    fs::remove(dir / "Korvo.txt");
    ASSERT_EQ(::mkfifo((dir / "Korvo.txt").c_str(), 0644), 0);
  };
  const RunResult result = runKorvo("QuitLegendTextsFifo", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_TRUE(traced(result, "prompt: File Bad:Korvo.txt Press Enter")) << result.trace;
  EXPECT_TRUE(traced(result, "prompt: Bad File Name:Korvo.txt Press Enter")) << result.trace;
  EXPECT_FALSE(traced(result, "prompt: Bad File Name: Press Enter")) << result.trace;
}

TEST(FileMessages, GivenABinaryMapRemovedDuringTheLoadOfItsListThenNotFoundNamesIt) {
  RunOptions options;
  options.keys = kStart + "<F9>LNORVANIA.MAL<Enter>Y\n<Enter>\n";
  options.sampleWorkspace = true;
  // The names are checked first (one opening each); the load's own opening
  // of the first member is the second: the binary map goes then.
  options.changeAtOpen = {"NORTH.MAA", 2, "SAMPLE.MAb", true};
  const RunResult result = runKorvo("BinaryMapRemovedDuringLoad", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_FALSE(fs::exists(result.workDir / "SAMPLE.MAb"));
  EXPECT_TRUE(traced(result, "prompt: Not Found:SAMPLE.MAB Press Enter")) << result.trace;
  EXPECT_FALSE(tracedStartingWith(result, "prompt: File Bad:")) << result.trace;
}

}  // namespace
}  // namespace korvo::e2e
