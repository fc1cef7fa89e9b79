// Zooming in or out as far as the keys allow: the view stops where the reals
// stop, and the zoom file written there reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/plot_support.h"

namespace korvo::e2e {
namespace {

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kLoadSample = "<F9>LSAMPLE.MAA<Enter>Y\n";

// From the whole screen, the first step of the box takes it to its smallest size (1).
std::string smallestBox() { return "<CtrlPgUp>"; }

std::string repeated(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys + "\n";
  return all;
}

TEST(ZoomLimits, GivenZoomInFortyFiveTimesWhenTheViewIsSavedThenItsZoomFileLoadsBack) {
  RunOptions options;
  options.copyFixtures = {"maps/SAMPLE.MAA"};
  options.copyData = {"sample/korvobin.win"};
  options.keys = kStart + kLoadSample + repeated(smallestBox() + "<F3>I", 45) +
                 "<F3>SDEEP<Enter>\n<F3>RC\n<F3>LDEEP<Enter>\n<dump deep>\n";
  const RunResult result = runKorvo("ZoomInFortyFiveTimes", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_TRUE(traced(result, "file: write DEEP.Zoo"));
  EXPECT_TRUE(traced(result, "file: read DEEP.Zoo"));
  EXPECT_FALSE(traced(result, "error: 62")) << result.trace;
  EXPECT_FALSE(tracedStartingWith(result, "prompt: File Bad:"));
  // The zoom file holds a window of some extent: width and height above 0.
  std::istringstream line(readFile(result.workDir / "DEEP.Zoo"));
  float left = 0, top = 0, width = 0, height = 0;
  line >> left >> top >> width >> height;
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
}

// A zoom that is taken draws the map again; one that is refused beeps and
// leaves the screen as it was.
TEST(ZoomLimits, GivenZoomInPastWhereTheRealsStopThenEachRefusedZoomBeepsAndTheMapStaysAsItWas) {
  RunOptions options;
  options.copyFixtures = {"maps/SAMPLE.MAA"};
  options.copyData = {"sample/korvobin.win"};
  options.keys = kStart + kLoadSample + repeated(smallestBox() + "<F3>I", 20) + smallestBox() +
                 "<dump before><F3>I\n<dump after>\n";
  const RunResult result = runKorvo("ZoomInRefusedBeeps", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  const std::string question = "prompt: Zoom : In, Out, Restore, Load or Save?";
  std::vector<std::size_t> asked;
  for (std::size_t i = 0; i < result.traceLines.size(); ++i) {
    if (result.traceLines[i] == question) asked.push_back(i);
  }
  ASSERT_EQ(asked.size(), 21u) << result.trace;
  asked.push_back(result.traceLines.size());
  int refused = 0;
  for (std::size_t step = 0; step + 1 < asked.size(); ++step) {
    const auto from = result.traceLines.begin() + static_cast<std::ptrdiff_t>(asked[step]) + 1;
    const auto to = result.traceLines.begin() + static_cast<std::ptrdiff_t>(asked[step + 1]);
    const bool redrawn = std::find(from, to, "screen: map") != to;
    const auto beeps = std::count_if(from, to, [](const std::string& line) { return line.starts_with("beep"); });
    // The beep that ends every function-key command, and the refusal's.
    EXPECT_EQ(beeps, redrawn ? 1 : 2) << "zoom " << step + 1 << "\n" << result.trace;
    if (!redrawn) ++refused;
    if (step + 2 == asked.size()) {
      EXPECT_FALSE(redrawn) << "the last zoom was taken: it is not past the limit";
    }
  }
  EXPECT_GE(refused, 1);
  // Below the prompt row, the map and the zoom box as before the refused zoom.
  int width = 0, height = 0, afterWidth = 0, afterHeight = 0;
  const auto before = readPngPixels(result.dumpDir / "before.png", width, height);
  const auto after = readPngPixels(result.dumpDir / "after.png", afterWidth, afterHeight);
  ASSERT_TRUE(before.has_value());
  ASSERT_TRUE(after.has_value());
  ASSERT_EQ(width, afterWidth);
  ASSERT_EQ(height, afterHeight);
  const auto promptRowPixels = static_cast<std::ptrdiff_t>(8 * width);
  EXPECT_TRUE(std::equal(before->begin() + promptRowPixels, before->end(), after->begin() + promptRowPixels));
}

TEST(ZoomLimits, GivenZoomOutFortyFiveTimesThenTheViewStopsAndTheProgramGoesOn) {
  RunOptions options;
  options.copyFixtures = {"maps/SAMPLE.MAA"};
  options.copyData = {"sample/korvobin.win"};
  options.keys = kStart + kLoadSample + repeated(smallestBox() + "<F3>O", 45) + "<F3>SFAR<Enter>\n";
  const RunResult result = runKorvo("ZoomOutFortyFiveTimes", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_FALSE(traced(result, "error: 62")) << result.trace;
  std::istringstream line(readFile(result.workDir / "FAR.Zoo"));
  float left = 0, top = 0, width = 0, height = 0;
  line >> left >> top >> width >> height;
  EXPECT_LT(width, 1e6f);  // the sample map is some 60 units wide: far from the largest real
}

}  // namespace
}  // namespace korvo::e2e
