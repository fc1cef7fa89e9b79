// The region outlines after F7 hatching, through the real program: every
// pixel of the outlines (and of the border rows of clipped regions) that the
// plain map shows stands in the same colour after a fill, whatever the
// pattern, with Clear and with NoClear, in the whole view and zoomed in.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/plot_support.h"

namespace korvo::e2e {
namespace {

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kLoadSample = "<F9>LSAMPLE.MAA<Enter>Y\n";
// The variable, then the whole map again (Restore): F5 leaves the text screen.
const std::string kLoadData = "<F5>FSAMPLE<Enter>\n<Enter>\n<F3>RC\n";
// The small box in the middle: the dumps then show the screen's edges, where
// the border rows of clipped regions lie, free of the whole-screen box.
const std::string kBoxAside = "<CtrlPgUp>\n";
// Eight steps in from the whole screen: the middle three fifths of the view.
const std::string kZoomIn = "<CtrlPgDn><CtrlPgDn><CtrlPgDn><CtrlPgDn><CtrlPgDn><CtrlPgDn><CtrlPgDn><CtrlPgDn><F3>I\n";

// The sample's outlines are Int. White (white on the screen) and their border
// rows Lt. Blue (cyan); the hatches below are all Red (magenta).
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kCyan = 0x55FFFF;

struct PatternCase {
  const char* name;
  int pattern;  // in the Red row of the chart, patterns 60 to 79
};

const PatternCase kPatterns[] = {
    {"Vertical9", 65},    {"Horizontal7", 67}, {"Crossed0And90By9", 70}, {"Solid", 79},
    {"Vertical2", 76},    {"Crossed0And90By2", 78}, {"Slanted135By13", 61}, {"Crossed45And135By6", 71},
};

std::string keyFile(int pattern) {
  std::string text;
  for (int entry = 0; entry < 23; ++entry) text += " " + std::to_string(pattern) + "\r\n";
  return text;
}

RunOptions fillScript(int pattern) {
  RunOptions options = sampleMapRun();
  options.files["Korvo.ran"] = " 100 \r\n 80 \r\n 60 \r\n 40 \r\n 20 \r\n 0 \r\n";
  options.files["korvo.key"] = keyFile(pattern);
  const std::string dumps = "<F7>HN\n" + kBoxAside + "<dump noclear>\n<F7>HC\n" + kBoxAside + "<dump clear>\n";
  options.keys = kStart + kLoadSample + kBoxAside + "<dump plain>\n" + kLoadData + dumps + "<Esc>\n" + kZoomIn +
                 kBoxAside + "<dump zoomed>\n" + "<F7>HN\n" + kBoxAside + "<dump zoomednoclear>\n<F7>HC\n" +
                 kBoxAside + "<dump zoomedclear>\n";
  return options;
}

std::vector<std::uint32_t> pixelsOf(const RunResult& result, const std::string& dump) {
  int width = 0, height = 0;
  const auto pixels = readPngPixels(result.dumpDir / (dump + ".png"), width, height);
  EXPECT_TRUE(pixels.has_value()) << dump;
  EXPECT_EQ(width * height, 320 * 200) << dump;
  return pixels.value_or(std::vector<std::uint32_t>{});
}

struct Survival {
  int outline = 0;   // white pixels of the plain map
  int border = 0;    // cyan pixels of the plain map
  int lost = 0;      // of both, those in another colour after the fill
};

Survival survival(const std::vector<std::uint32_t>& plain, const std::vector<std::uint32_t>& filled) {
  Survival s;
  for (std::size_t i = 0; i < plain.size() && i < filled.size(); ++i) {
    if (plain[i] != kWhite && plain[i] != kCyan) continue;
    ++(plain[i] == kWhite ? s.outline : s.border);
    if (filled[i] != plain[i]) ++s.lost;
  }
  return s;
}

class OutlinesUnderFills : public ::testing::TestWithParam<PatternCase> {};

TEST_P(OutlinesUnderFills, GivenTheSampleMapWhenHatchedThenEveryOutlinePixelStandsInItsColour) {
  const PatternCase& c = GetParam();
  const RunResult result = runKorvo(std::string("OutlinesUnderFills") + c.name, fillScript(c.pattern));
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto plain = pixelsOf(result, "plain");
  const auto zoomed = pixelsOf(result, "zoomed");
  for (const char* dump : {"noclear", "clear"}) {
    const Survival s = survival(plain, pixelsOf(result, dump));
    EXPECT_GT(s.outline, 300) << dump;
    EXPECT_EQ(s.lost, 0) << dump << ": " << s.lost << " of " << s.outline + s.border << " lost";
  }
  for (const char* dump : {"zoomednoclear", "zoomedclear"}) {
    const Survival s = survival(zoomed, pixelsOf(result, dump));
    EXPECT_GT(s.outline, 300) << dump;
    EXPECT_GT(s.border, 200) << dump << ": the zoomed view clips the regions at the screen's edges";
    EXPECT_EQ(s.lost, 0) << dump << ": " << s.lost << " of " << s.outline + s.border << " lost";
  }
}

// The world sample: 176 countries in five map files, whose borders were
// simplified file by file, so that neighbours' borders do not always run
// along each other (Panama and Colombia lie in two files). Its own key mixes
// the patterns.
TEST(OutlinesUnderFills, GivenTheWorldSampleWhenHatchedThenEveryBorderStandsWhole) {
  RunOptions options;
  for (const auto& entry : std::filesystem::directory_iterator(KORVO_WORLD_SAMPLE)) {
    options.files[entry.path().filename().string()] = readFile(entry.path());
  }
  options.files["korvobin.win"] = readFile(std::filesystem::path(KORVO_DATA) / "world" / "korvobin.win");
  options.keys = kStart + "<F9>LWORLD.MAL<Enter>Y\n" + kBoxAside + "<dump plain>\n" +
                 "<F5>FWORLD<Enter>\n<Enter>\n<F3>RC\n<F7>HN\n" + kBoxAside + "<dump noclear>\n<F7>HC\n" + kBoxAside + "<dump clear>\n<Esc>\n" + kZoomIn +
                 kBoxAside + "<dump zoomed>\n<F7>HC\n" + kBoxAside + "<dump zoomedclear>\n";
  const RunResult result = runKorvo("OutlinesUnderFillsWorld", options);
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto plain = pixelsOf(result, "plain");
  const auto zoomed = pixelsOf(result, "zoomed");
  for (const auto& [before, dump] : {std::pair{&plain, "noclear"}, {&plain, "clear"}, {&zoomed, "zoomedclear"}}) {
    const Survival s = survival(*before, pixelsOf(result, dump));
    EXPECT_GT(s.outline, 3000) << dump;
    EXPECT_EQ(s.lost, 0) << dump << ": " << s.lost << " of " << s.outline + s.border << " lost";
  }
}

INSTANTIATE_TEST_SUITE_P(Patterns, OutlinesUnderFills, ::testing::ValuesIn(kPatterns),
                         [](const ::testing::TestParamInfo<PatternCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvo::e2e
