// Zooming in or out as far as the keys allow: the view stops where the reals
// stop, and the zoom file written there reads back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "e2e/e2e_support.h"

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
