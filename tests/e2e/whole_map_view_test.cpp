// The view of the whole map (after a load and after Restore), through the
// real program: every region of the map lies inside the map's box, so every
// one is on the screen, counted in the window and drawn unclipped, with
// every placement of Restore. A map south of the equator is drawn in the
// proportions of its northern edge.
#include <gtest/gtest.h>

#include <algorithm>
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
  RunOptions options = sampleMapRun();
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

// The columns and rows that hold ink, apart from the small box in the middle.
struct InkSpan {
  int left = 10000, right = -1, top = 10000, bottom = -1;
};

InkSpan inkSpan(const RunResult& result, const std::string& dump) {
  int width = 0, height = 0;
  const auto pixels = readPngPixels(result.dumpDir / (dump + ".png"), width, height);
  EXPECT_TRUE(pixels.has_value()) << dump;
  InkSpan span;
  if (!pixels) return span;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((*pixels)[static_cast<std::size_t>(y * width + x)] == 0) continue;
      span = {std::min(span.left, x), std::max(span.right, x), std::min(span.top, y), std::max(span.bottom, y)};
    }
  }
  return span;
}

// The sample map with every latitude negated: its mirror in the equator.
std::string mirroredInTheEquator(const std::string& map) {
  std::string mirrored;
  std::size_t at = 0;
  while (at < map.size()) {
    std::size_t end = map.find('\n', at);
    if (end == std::string::npos) end = map.size();
    std::string line = map.substr(at, end - at);
    const std::size_t comma = line.find(',');
    if (!line.empty() && line[0] != '"' && comma != std::string::npos) {
      const std::size_t latitude = comma + 1;
      line.insert(latitude, "-");
    }
    mirrored += line + "\n";
    at = end + 1;
  }
  return mirrored;
}

TEST(WholeMapView, GivenTheSampleMirroredSouthOfTheEquatorThenItIsDrawnAsWideAndTallAsTheSample) {
  RunOptions north = sampleRun("<CtrlPgUp>\n<dump map>\n");
  const RunResult northern = runKorvo("NorthernSample", north);
  RunOptions south;
  south.copyData = {"sample/korvobin.win"};
  south.files = {{"SOUTHERN.MAA", mirroredInTheEquator(readFile(fixturePath("maps/SAMPLE.MAA")))}};
  south.keys = kStart + "<F9>LSOUTHERN.MAA<Enter>Y\n<CtrlPgUp>\n<dump map>\n";
  const RunResult southern = runKorvo("SouthernSample", south);
  const InkSpan n = inkSpan(northern, "map");
  const InkSpan s = inkSpan(southern, "map");
  ASSERT_GT(n.right - n.left, 150);
  EXPECT_NEAR(s.right - s.left, n.right - n.left, 1);
  EXPECT_NEAR(s.bottom - s.top, n.bottom - n.top, 1);
}

}  // namespace
}  // namespace korvo::e2e
