// The shading and the legend on the plot through the real program: the plot
// file read as a plotter draws it (where the pen goes down, where it moves),
// the legend's boxes found in the legend pen and what stands inside each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/plot_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
// The grid of twenty squares with twenty ranges of 5 ("Korvo.ran" from
// GRID.ran) and the sample's class key: every class in Cyan.
const std::string kLoadGrid = "<F9>LGRID.MAA<Enter>N\n<F5>FGRID<Enter>\n<Enter>\n";
constexpr int kPatternColour = 3;
// A plot file goes to plotter model 0: eight pen stalls.
constexpr int kFileStalls = 8;

RunOptions gridRun(const std::string& keys, const std::map<int, int>& settings) {
  RunOptions options;
  options.keys = kStart + kLoadGrid + keys;
  options.sampleWorkspace = true;
  options.copyFixtures = {"symbols/GRID.MAA", "symbols/GRID.Fmt", "symbols/GRID.Dat"};
  options.beforeRun = [settings](const fs::path& workDir) {
    fs::copy_file(fixturePath("symbols/GRID.ran"), workDir / "Korvo.ran", fs::copy_options::overwrite_existing);
    std::ofstream(workDir / "korvobin.win", std::ios::binary) << settingsBlockFile(settings);
  };
  return options;
}

// The sample's settings with the legend in the pattern colour and nothing else
// of the map in it, so that every rectangle of that pen is a legend box.
std::map<int, int> legendInPatternPen(int side, int arrangement) {
  auto settings = sampleSettings();
  settings[word(SettingsWord::OutlineColour)] = 9;
  settings[word(SettingsWord::LabelColour)] = 9;
  settings[word(SettingsWord::LegendColour)] = kPatternColour;
  settings[word(SettingsWord::LegendSide)] = side;
  settings[word(SettingsWord::LegendArrangement)] = arrangement;
  return settings;
}

struct Point {
  long x = 0, y = 0;
};
struct Stroke {
  int colour = 0;
  Point from, to;
};
struct Box {
  long left = 0, right = 0, bottom = 0, top = 0;
  bool holds(const Point& p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
  bool onOneEdge(const Point& a, const Point& b) const {
    return (a.x == left && b.x == left) || (a.x == right && b.x == right) || (a.y == bottom && b.y == bottom) ||
           (a.y == top && b.y == top);
  }
};

// A plot file as the plotter draws it: every line the pen draws while down
// (with the colour of the pen in the plotter), every dot (the pen down and up
// again where it stands), every rectangle (a move and draw and three draws,
// the legend's and the frame's shape) and every hatch segment.
struct Drawn {
  std::size_t line = 0;  // where in the file
  int colour = 0;
};
struct DrawnPlot {
  std::vector<Stroke> strokes;
  std::vector<std::pair<Drawn, Point>> dots;
  std::vector<std::pair<Drawn, Box>> rectangles;
  std::vector<std::pair<Point, Point>> hatchSegments;
};

bool readPoint(const std::string& command, Point& point) {
  return std::sscanf(command.c_str(), "pa%ld,%ld", &point.x, &point.y) == 2;
}
// A line that is one draw to a point, "pa" X "," Y ";".
bool readDrawLine(const std::string& line, Point& point) {
  return std::count(line.begin(), line.end(), ';') == 1 && line.ends_with(";") && readPoint(line, point);
}

DrawnPlot drawPlot(const std::vector<std::string>& lines) {
  DrawnPlot drawn;
  std::vector<int> pens;
  int group = -1, colour = 0;
  bool down = false, known = false;
  Point at;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    Point a, b;
    if (std::sscanf(line.c_str(), "pa%ld,%ld;pd;pa%ld,%ld;pu;", &a.x, &a.y, &b.x, &b.y) == 4) {
      drawn.hatchSegments.push_back({a, b});
    }
    // A move and draw ends its line; it may follow the end of another shape there.
    const std::size_t move = line.rfind("pu;pa");
    if (move != std::string::npos && i + 3 < lines.size() &&
        std::sscanf(line.c_str() + move, "pu;pa%ld,%ld;pd;pa%ld,%ld;", &a.x, &a.y, &b.x, &b.y) == 4) {
      Point c, d, e;
      if (readDrawLine(lines[i + 1], c) && readDrawLine(lines[i + 2], d) && readDrawLine(lines[i + 3], e) &&
          e.x == a.x && e.y == a.y) {
        drawn.rectangles.push_back({{i, colour}, Box{std::min(a.x, c.x), std::max(a.x, c.x), std::min(a.y, c.y),
                                                std::max(a.y, c.y)}});
      }
    }
    std::istringstream commands(line);
    for (std::string command; std::getline(commands, command, ';');) {
      if (command.starts_with("pn")) {
        std::istringstream list(command.substr(2));
        for (int pen; list >> pen;) pens.push_back(pen);
      } else if (command.starts_with("sp")) {
        const int stall = std::atoi(command.c_str() + 2);
        if (stall == 0) ++group;
        const std::size_t index = static_cast<std::size_t>(group * kFileStalls + stall - 1);
        colour = stall == 0 || index >= pens.size() ? 0 : pens[index];
      } else if (command == "pu") {
        down = false;
      } else if (command == "pd") {
        down = true;
        if (line == "pd;pu;" && known) drawn.dots.push_back({{i, colour}, at});
      } else if (command.starts_with("pa")) {
        Point to;
        if (!readPoint(command, to)) continue;
        if (down && known) drawn.strokes.push_back({colour, at, to});
        at = to;
        known = true;
      } else if (command.starts_with("cp")) {
        known = false;  // moved by character cells
      }
    }
  }
  return drawn;
}

// The rectangles of a pen, in the order plotted (the legend boxes in the
// legend pen).
std::vector<std::pair<Drawn, Box>> rectanglesInPen(const DrawnPlot& drawn, int legendColour) {
  std::vector<std::pair<Drawn, Box>> boxes;
  for (const auto& rectangle : drawn.rectangles) {
    if (rectangle.first.colour == legendColour) boxes.push_back(rectangle);
  }
  return boxes;
}

// Twenty classes, All Others and No Data.
constexpr std::size_t kLegendEntries = 22;
constexpr std::size_t kClasses = 20;

struct LegendCase {
  const char* name;
  int side;         // 0 left of the map, 1 right
  int arrangement;  // 0 a column, 1 a bar
};
const LegendCase kLegendCases[] = {
    {"LeftColumn", 0, 0}, {"RightColumn", 1, 0}, {"LeftBar", 0, 1}, {"RightBar", 1, 1}};

class PlotLegendBoxes : public ::testing::TestWithParam<LegendCase> {};

// The dot key: ten dots in every box of the legend, wherever it stands. The
// classes' dots are in the legend pen, so each box's dots follow its outline;
// All Others and No Data, in other colours, are left unshaded.
TEST_P(PlotLegendBoxes, GivenTheDotMethodThenEveryBoxOfThePlottedLegendHoldsTenDots) {
  const LegendCase& c = GetParam();
  auto settings = legendInPatternPen(c.side, c.arrangement);
  settings[word(SettingsWord::AllOthersSwitch)] = 1;
  settings[word(SettingsWord::NoDataSwitch)] = 1;
  const RunResult result =
      runKorvo(std::string("PlotDotKey") + c.name, gridRun("<F7>D1<Enter>0C\n<F2>PDOTS<Enter>\n", settings));
  const DrawnPlot drawn = drawPlot(plotLines(result.workDir / "DOTS.Plt"));
  const auto boxes = rectanglesInPen(drawn, kPatternColour);
  ASSERT_EQ(boxes.size(), kClasses);
  for (std::size_t b = 0; b < boxes.size(); ++b) {
    const std::size_t from = boxes[b].first.line;
    const std::size_t to = b + 1 < boxes.size() ? boxes[b + 1].first.line : std::string::npos;
    int dots = 0;
    for (const auto& [drawnAt, dot] : drawn.dots) {
      if (drawnAt.line > from && drawnAt.line < to && drawnAt.colour == kPatternColour && boxes[b].second.holds(dot)) ++dots;
    }
    EXPECT_EQ(dots, 10) << "box " << b;
  }
}

// Inside a legend box the pen draws the box's edges and its hatch lines and
// nothing else: no stroke from the box's corner to its first hatch line.
TEST_P(PlotLegendBoxes, GivenHatchingInTheLegendPenThenEachBoxHoldsOnlyItsEdgesAndHatchLines) {
  const LegendCase& c = GetParam();
  const RunResult result = runKorvo(std::string("PlotLegendStrokes") + c.name,
                                    gridRun("<F7>HC\n<F2>PHATCH<Enter>\n", legendInPatternPen(c.side, c.arrangement)));
  const DrawnPlot drawn = drawPlot(plotLines(result.workDir / "HATCH.Plt"));
  const auto boxes = rectanglesInPen(drawn, kPatternColour);
  ASSERT_EQ(boxes.size(), kLegendEntries);
  const auto isHatchSegment = [&](const Stroke& s) {
    for (const auto& [a, b] : drawn.hatchSegments) {
      if ((a.x == s.from.x && a.y == s.from.y && b.x == s.to.x && b.y == s.to.y) ||
          (b.x == s.from.x && b.y == s.from.y && a.x == s.to.x && a.y == s.to.y)) {
        return true;
      }
    }
    return false;
  };
  int hatchInBoxes = 0;
  for (const Stroke& stroke : drawn.strokes) {
    if (stroke.colour != kPatternColour) continue;
    for (const auto& [drawnAt, box] : boxes) {
      if (!box.holds(stroke.from) || !box.holds(stroke.to) || box.onOneEdge(stroke.from, stroke.to)) continue;
      EXPECT_TRUE(isHatchSegment(stroke)) << "a stray stroke from " << stroke.from.x << "," << stroke.from.y << " to "
                                          << stroke.to.x << "," << stroke.to.y;
      ++hatchInBoxes;
    }
  }
  EXPECT_GT(hatchInBoxes, 100);
  if (!toolInstalled("hp2xx")) GTEST_SKIP() << "hp2xx is not installed (make deps installs it)";
  expectHp2xxDraws(result.workDir / "HATCH.Plt");
}

// The frame in the pattern pen, the legend in another: after the frame the
// pen is lifted too, so that the legend boxes' hatch lines in that pen are
// not joined to the frame's corner. Every stroke of the pen is then a hatch
// line or an edge of the frame.
TEST(PlotLegendFills, GivenTheFrameInThePatternPenThenItsPenDrawsOnlyHatchLinesAndTheFrame) {
  auto settings = legendInPatternPen(0, 0);
  settings[word(SettingsWord::FrameColour)] = kPatternColour;
  settings[word(SettingsWord::LegendColour)] = 15;
  const RunResult result = runKorvo("PlotFrameInPatternPen", gridRun("<F7>HC\n<F2>PFRAME<Enter>\n", settings));
  const DrawnPlot drawn = drawPlot(plotLines(result.workDir / "FRAME.Plt"));
  const auto frames = rectanglesInPen(drawn, kPatternColour);
  ASSERT_EQ(frames.size(), 1u);
  const Box& frame = frames.front().second;
  int hatch = 0;
  for (const Stroke& stroke : drawn.strokes) {
    if (stroke.colour != kPatternColour || frame.onOneEdge(stroke.from, stroke.to)) continue;
    const bool hatchLine = std::any_of(drawn.hatchSegments.begin(), drawn.hatchSegments.end(), [&](const auto& segment) {
      const auto& [a, b] = segment;
      return (a.x == stroke.from.x && a.y == stroke.from.y && b.x == stroke.to.x && b.y == stroke.to.y) ||
             (b.x == stroke.from.x && b.y == stroke.from.y && a.x == stroke.to.x && a.y == stroke.to.y);
    });
    EXPECT_TRUE(hatchLine) << "a stray stroke from " << stroke.from.x << "," << stroke.from.y << " to " << stroke.to.x
                           << "," << stroke.to.y;
    ++hatch;
  }
  EXPECT_GT(hatch, 100);
}

// A command that draws the map again without its shading takes the shading
// (and the legend) off the plot as well: the plot is then the same as one of
// the same view that was never shaded.
TEST(PlotAfterRedraw, GivenAShadedMapWhenZoomedRestoredOrLoadedAgainThenThePlotIsTheUnshadedOne) {
  // On the map (the variable list is shown after the data load), four shrinks:
  // the box from (32, 20), size 16.
  const std::string box = "<CtrlPgDn><CtrlPgDn><CtrlPgDn><CtrlPgDn>";
  const std::string shade = "<F7>HC\n<F8>D\n";
  // A plot reads the keys typed during it (looking for Escape): each waits for it to end.
  const auto plotTo = [](const std::string& name) { return "<F2>P" + name + "<Enter><wait>\n"; };
  const RunResult result = runKorvo(
      "PlotAfterRedraw",
      gridRun("<F3>RC\n" + box + "<F3>I\n" + plotTo("NEVER_IN") + "<F3>RC\n" + plotTo("NEVER") +  // never shaded
                  shade + plotTo("SHADED") + box + "<F3>I\n" + plotTo("ZOOMED") + "<F3>RC\n" + shade + "<F3>RC\n" +
                  plotTo("RESTORED") + shade + "<F3>O\n" + plotTo("OUT") + shade + "<F9>LGRID.MAA<Enter>N\n" +
                  plotTo("RELOADED"),
              sampleSettings()));
  const auto plot = [&](const char* name) { return readFile(result.workDir / (std::string(name) + ".Plt")); };
  ASSERT_FALSE(plot("NEVER").empty());
  EXPECT_NE(plot("NEVER_IN"), plot("NEVER"));
  EXPECT_NE(plot("SHADED"), plot("NEVER"));  // the shading and the legend are plotted while the screen shows them
  EXPECT_EQ(plot("ZOOMED"), plot("NEVER_IN"));
  for (const char* name : {"RESTORED", "OUT", "RELOADED"}) EXPECT_EQ(plot(name), plot("NEVER")) << name;
}

INSTANTIATE_TEST_SUITE_P(SidesAndArrangements, PlotLegendBoxes, ::testing::ValuesIn(kLegendCases),
                         [](const ::testing::TestParamInfo<LegendCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvo::e2e
