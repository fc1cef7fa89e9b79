// The sample workspace that `make run` starts in: a first start shows the
// title screen, Enter leads to help screen 1, and the sample map loads and
// is drawn in the workspace's colours.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

TEST(SampleWorkspace, GivenAnEmptyScriptWhenStartedThenTheTitleScreenIsTheFinalDump) {
  RunOptions options;
  options.sampleWorkspace = true;
  const RunResult result = runKorvo("SampleEmptyScript", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  ASSERT_TRUE(std::filesystem::exists(result.dumpDir / "final.txt")) << result.trace;
  ASSERT_TRUE(std::filesystem::exists(result.dumpDir / "final.attr"));
  const auto rows = dumpRows(result, "final");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_TRUE(traced(result, "file: read KORVOENT.MEN"));
  EXPECT_FALSE(traced(result, "prompt: Load Data Ranges from : ")) << "the sample workspace holds Korvo.ran";
  EXPECT_EQ(result.traceLines.back(), "exit: 0");
}

TEST(SampleWorkspace, GivenTheSampleWhenEnterAndF9ThenHelpOneAndTheMapAreShown) {
  RunOptions options;
  options.sampleWorkspace = true;
  options.keys = "<Enter><dump help>\n<F9>LSAMPLE.MAA<Enter>Y<dump map>\n";
  const RunResult result = runKorvo("SampleLoadMap", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_TRUE(traced(result, "file: read korvohp1.Men"));
  EXPECT_TRUE(std::filesystem::exists(result.dumpDir / "help.txt"));
  expectMatchesGolden(result.dumpDir / "map.png", "map_sample.png");
}

}  // namespace
}  // namespace korvo::e2e
