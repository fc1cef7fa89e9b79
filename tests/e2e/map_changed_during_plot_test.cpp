// A member of the list map changed by another program once the plot file is
// opened: touched, it is read again and the plot runs to its end, the same
// plot as one of the unchanged map, in place of the old plot file; removed,
// the plot is given up and the old plot file stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kOldPlot = "in;\r\nsp1;\r\npu;pa0,0;pd;pa100,100;\r\n";

RunResult plotOfTheListMap(const std::string& testName, const std::string& touched) {
  RunOptions options;
  options.keys = kStart + "<F9>LNORVANIA.MAL<Enter>Y\n<F2>PNORVANIA<Enter>Y\n";
  options.sampleWorkspace = true;
  options.files = {{"NORVANIA.Plt", kOldPlot}};
  if (!touched.empty()) options.changeAtOpen = {".korvo-*.tmp", 1, touched};
  return runKorvo(testName, options);
}

TEST(MapChangedDuringPlot, GivenAMemberTouchedInTheMiddleOfThePlotThenThePlotRunsToItsEndAsOfTheUnchangedMap) {
  const RunResult unchanged = plotOfTheListMap("PlotOfUnchangedMap", "");
  const std::string expected = readFile(unchanged.workDir / "NORVANIA.Plt");
  for (const char* member : {"NORTH.MAA", "SAMPLE.MAb"}) {
    SCOPED_TRACE(member);
    const RunResult result = plotOfTheListMap(std::string("PlotOfChangedMap_") + member, member);
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_FALSE(tracedStartingWith(result, "error:")) << result.trace;
    EXPECT_GT(fs::last_write_time(result.workDir / member), fs::last_write_time(unchanged.workDir / member));
    EXPECT_TRUE(readFile(result.workDir / "NORVANIA.Plt") == expected);
  }
}

// A member removed once the plot file is opened: the plot is given up with
// the handler's message, and the old plot file stays as it was.
TEST(MapChangedDuringPlot, GivenAMemberRemovedDuringThePlotThenNotFoundIsShownAndTheOldPlotFileStays) {
  RunOptions options;
  options.keys = kStart + "<F9>LNORVANIA.MAL<Enter>Y\n<F2>PNORVANIA<Enter>Y<wait>\n<Enter>\n";
  options.sampleWorkspace = true;
  options.files = {{"NORVANIA.Plt", kOldPlot}};
  options.changeAtOpen = {".korvo-*.tmp", 1, "NORTH.MAA", true};
  const RunResult result = runKorvo("PlotOfMapLosingAMember", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_TRUE(traced(result, "prompt: Not Found:NORTH.MAA Press Enter")) << result.trace;
  EXPECT_EQ(readFile(result.workDir / "NORVANIA.Plt"), kOldPlot);
  for (const auto& entry : fs::directory_iterator(result.workDir)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".korvo-")) << entry.path();
  }
}

}  // namespace
}  // namespace korvo::e2e
