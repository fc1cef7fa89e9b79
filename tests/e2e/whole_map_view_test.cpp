// The view of the whole map (after a load and after Restore), through the
// real program: every region of the map lies inside the map's box, so every
// one is on the screen, counted in the window and drawn unclipped, with
// every placement of Restore.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/plot_support.h"

namespace korvo::e2e {
namespace {

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";

RunOptions sampleRun(const std::string& keys) {
  RunOptions options;
  options.copyFixtures = {"maps/SAMPLE.MAA"};
  options.copyData = {"sample/korvobin.win"};
  options.files = {
      {"SAMPLE.Fmt", "\"NAME$\",\"VALUE\"\r\n"},
      {"SAMPLE.Dat", "\"Westmark\",10\r\n\"Ostheim\",30\r\n\"Sudland\",50\r\n\"Kapstadt\",70\r\n"
                     "\"Lake Mirn\",90\r\n\"Grand Canal\",90\r\n"},
  };
  options.keys = kStart + "<F9>LSAMPLE.MAA<Enter>Y\n" + keys;
  return options;
}

// The sample's second colour (Lt. Blue, border rows of clipped outlines) is
// cyan on the screen, as is its lake, which lies in the middle of the map.
constexpr std::uint32_t kCyan = 0x55FFFF;

int cyanPixelsOnTheEdges(const RunResult& result, const std::string& dump) {
  int width = 0, height = 0;
  const auto pixels = readPngPixels(result.dumpDir / (dump + ".png"), width, height);
  EXPECT_TRUE(pixels.has_value()) << dump;
  if (!pixels) return -1;
  int count = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      if (edge && (*pixels)[static_cast<std::size_t>(y * width + x)] == kCyan) ++count;
    }
  }
  return count;
}

bool windowHoldsEveryRegion(const RunResult& result, const std::string& dump) {
  const auto rows = dumpRows(result, dump);
  if (rows.size() < 25) return false;
  // The last "Regions :" line is the window's; the first one all regions'.
  return rows[17].find("Regions : 6 ") != std::string::npos && rows[23].find("Regions : 6 ") != std::string::npos;
}

TEST(WholeMapView, GivenTheSampleLoadedOrRestoredThenEveryRegionIsOnTheScreenAndNoneClipped) {
  // Sudland's southern point projects to row 199.00002 in single precision.
  std::string keys = "<CtrlPgUp>\n<dump loaded>\n<F5>FSAMPLE<Enter>\n<Enter>\n<F5>RA\n<dump loadedstats>\n";
  const std::string codes = "LRCTB";
  for (const char code : codes) {
    keys += std::string("<F3>R") + code + "\n<CtrlPgUp>\n<dump restored" + code + ">\n<F5>RA\n<dump stats" + code +
            ">\n";
  }
  const RunResult result = runKorvo("WholeMapView", sampleRun(keys));
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_EQ(cyanPixelsOnTheEdges(result, "loaded"), 0);
  EXPECT_TRUE(windowHoldsEveryRegion(result, "loadedstats"));
  for (const char code : codes) {
    EXPECT_EQ(cyanPixelsOnTheEdges(result, std::string("restored") + code), 0) << code;
    EXPECT_TRUE(windowHoldsEveryRegion(result, std::string("stats") + code)) << code;
  }
}

}  // namespace
}  // namespace korvo::e2e
