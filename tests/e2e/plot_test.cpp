// Plotting through the real program: F2 "P" to a plot file and to a printer
// port, checked line by line against plot files worked out by hand, and every
// plot file drawn by hp2xx and compared with the screen dump of the same map.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "e2e/e2e_support.h"
#include "e2e/plot_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
// The fixture map: a square of 100 x 100 units and a wedge beside it; drawn
// not lat-long, the square spans columns 0 to 199.3, rows 15.9 to 183.1, the
// wedge columns 239.2 to 319.
const std::string kLoadPlotMap = "<F9>LPLOT.MAA<Enter>N\n";
const std::string kTexts = "5,\"NORVANIA\",\"The provinces of an invented country\",\"Population\"\r\n";

RunOptions plotRun(const std::string& keys, const std::map<int, int>& settings) {
  RunOptions options;
  options.keys = kStart + kLoadPlotMap + keys;
  options.copyFixtures = {"maps/PLOT.MAA"};
  options.files = {{"korvobin.win", settingsBlockFile(settings)}, {"Korvo.txt", kTexts}};
  return options;
}

#define SKIP_WITHOUT(tool) \
  if (!toolInstalled(tool)) GTEST_SKIP() << tool " is not installed (make deps installs it)"

TEST(PlotFile, GivenTitleAndLegendLayoutThenThePlotFileIsTheHandWorkedOne) {
  const RunResult result = runKorvo("PlotFileLayout1", plotRun("<F2>PSQUARE<Enter>\n", sampleSettings()));
  EXPECT_TRUE(traced(result, "prompt: Plot : Configure, Plotit or Screen dump?"));
  EXPECT_TRUE(traced(result, "prompt: Enter Name to send plot to :"));
  EXPECT_TRUE(traced(result, "file: write SQUARE.Plt"));
  const auto lines = plotLines(result.workDir / "SQUARE.Plt");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "in;");
  EXPECT_EQ(lines[1], "pn 7  9  11  12  14  15 ;");  // frame, second, circles, lines, title and points, outlines
  EXPECT_EQ(lines.back(), "pu;sp0;pa0,0;");
  expectPlotMatchesGolden(result.workDir / "SQUARE.Plt", "output/plot_layout1.Plt");
  SKIP_WITHOUT("hp2xx");
  expectHp2xxDraws(result.workDir / "SQUARE.Plt");
}

TEST(PlotFile, GivenLabelledRegionsThenTheLabelPenWritesTheSizeLineAndEachLabelWhereTheScreenShowsIt) {
  const RunResult result = runKorvo("PlotLabels", plotRun("<F6>NM<dump labels><F2>PLABELS<Enter>\n", sampleSettings()));
  const auto lines = plotLines(result.workDir / "LABELS.Plt");
  // Medium labels: 0.372 * 0.7 * 1.12 by 0.538 * 0.7; "Square" from its box's lower left
  // corner (84, 107): X = 84 * 10290 * 0.7 * 319 * 9.91E-6 + 2838.6, Y = 6988.9 - 107 * 26.970.
  const auto size = std::find(lines.begin(), lines.end(), "si0.292,0.377;pu;pa 4751, 4103;");
  ASSERT_NE(size, lines.end());
  EXPECT_EQ(*(size + 1), "lbSquare\x03;");
  expectPlotMatchesGolden(result.workDir / "LABELS.Plt", "output/plot_labels.Plt");
  SKIP_WITHOUT("hp2xx");
  expectHp2xxDraws(result.workDir / "LABELS.Plt");
}

TEST(PlotFile, GivenAShadedMapThenHatchLinesLegendHeadingBoxesAndTextsArePlottedAndHp2xxDrawsThem) {
  RunOptions options;
  options.keys = kStart + "<F9>LGRID.MAA<Enter>N\n<F5>FGRID<Enter>\n<Enter>\n<F7>HC\n<F2>PSHADED<Enter>\n";
  options.sampleWorkspace = true;
  options.copyFixtures = {"symbols/GRID.MAA", "symbols/GRID.Fmt", "symbols/GRID.Dat"};
  options.beforeRun = [](const fs::path& workDir) {
    fs::copy_file(fixturePath("symbols/GRID.ran"), workDir / "Korvo.ran", fs::copy_options::overwrite_existing);
  };
  const RunResult result = runKorvo("PlotShaded", options);
  const auto lines = plotLines(result.workDir / "SHADED.Plt");
  ASSERT_GT(lines.size(), 100u);
  // Hatch segments zig-zag: "pa" X "," Y ";pd;pa" X "," Y ";pu;".
  const auto hatch = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.size() == 34 && line.starts_with("pa") && line.ends_with(";pu;") && line.find(";pd;pa") == 13;
  });
  EXPECT_GT(hatch, 100);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "si0.167,0.242;cp.3,.3;lb 0 to  5\x03;"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "si0.167,0.242;cp.3,.3;lb All Others\x03;"), lines.end());
  EXPECT_EQ(lines.back(), "pu;sp0;pa0,0;");
  expectPlotMatchesGolden(result.workDir / "SHADED.Plt", "output/plot_shaded.Plt");
  SKIP_WITHOUT("hp2xx");
  expectHp2xxDraws(result.workDir / "SHADED.Plt");
}

// Comments typed on the map go to the label pen as text lines, and the
// legend as a horizontal bar on the right: boxes side by side under the map,
// each with its bound below it.
TEST(PlotFile, GivenCommentsAndAHorizontalLegendThenBothArePlottedAndHp2xxDrawsThem) {
  auto settings = sampleSettings();
  settings[word(SettingsWord::LegendSide)] = 1;  // legend right of the map
  settings[word(SettingsWord::LegendArrangement)] = 1;  // a horizontal bar
  RunOptions options;
  options.keys = kStart + "<F9>LGRID.MAA<Enter>N\n<F5>FGRID<Enter>\n<Enter>\n<F7>HC\n"
                 "<CtrlHome><CtrlEnd><Down><Down>Plotted note\n<F6>CD\n<F2>PNOTES<Enter>\n";
  options.sampleWorkspace = true;
  options.copyFixtures = {"symbols/GRID.MAA", "symbols/GRID.Fmt", "symbols/GRID.Dat"};
  options.beforeRun = [settings](const fs::path& workDir) {
    fs::copy_file(fixturePath("symbols/GRID.ran"), workDir / "Korvo.ran", fs::copy_options::overwrite_existing);
    std::ofstream(workDir / "korvobin.win", std::ios::binary) << settingsBlockFile(settings);
  };
  const RunResult result = runKorvo("PlotCommentsHorizontalLegend", options);
  const auto lines = plotLines(result.workDir / "NOTES.Plt");
  ASSERT_GT(lines.size(), 100u);
  // The comment's row of the medium grid as one label, after its size line.
  const auto note = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& line) { return line.starts_with("lbPlotted note "); });
  ASSERT_NE(note, lines.end());
  EXPECT_TRUE((note - 1)->starts_with("si0.292,0.377;pu;pa ")) << *(note - 1);
  // The bar: twenty classes, All Others and No Data, each with its text.
  const auto texts = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("si0.167,0.242;cp.3,.3;lb ");
  });
  EXPECT_EQ(texts, 22);
  EXPECT_EQ(lines.back(), "pu;sp0;pa0,0;");
  expectPlotMatchesGolden(result.workDir / "NOTES.Plt", "output/plot_comments_horizontal.Plt");
  SKIP_WITHOUT("hp2xx");
  expectHp2xxDraws(result.workDir / "NOTES.Plt");
}

// Where the screen's columns 0 and 319 and rows 0 and 199 fall in the drawn
// plot, as fractions of the box of everything drawn (its frame).
// With title and legend the screen's frame (its first and last columns, its
// last row) is plotted at the page's edge, not around the map.
struct ScreenInPlot {
  double left = 0, right = 1, top = 0, bottom = 1;
  bool frameApart = false;
};

// The drawn plot and the screen: every lit screen pixel has a drawn pixel of
// the plot near it and the other way round, once the screen is mapped onto
// its place in the plot's frame.
void expectPlotDrawsTheScreen(const Picture& plot, const Picture& screen, ScreenInPlot place = {}) {
  int frameLeft = plot.width, frameRight = -1, frameTop = plot.height, frameBottom = -1;
  for (int y = 0; y < plot.height; ++y) {
    for (int x = 0; x < plot.width; ++x) {
      if (!plot.at(x, y)) continue;
      frameLeft = std::min(frameLeft, x), frameRight = std::max(frameRight, x);
      frameTop = std::min(frameTop, y), frameBottom = std::max(frameBottom, y);
    }
  }
  ASSERT_GT(frameRight, frameLeft);
  ASSERT_GT(frameBottom, frameTop);
  const double left = frameLeft + place.left * (frameRight - frameLeft);
  const double right = frameLeft + place.right * (frameRight - frameLeft);
  const double top = frameTop + place.top * (frameBottom - frameTop);
  const double bottom = frameTop + place.bottom * (frameBottom - frameTop);
  const double xScale = (right - left) / 319.0, yScale = (bottom - top) / 199.0;
  constexpr int kTolerance = 2;  // pixels of the screen
  auto plotNear = [&](int sx, int sy) {
    const int px = static_cast<int>(std::lround(left + sx * xScale));
    const int py = static_cast<int>(std::lround(top + sy * yScale));
    const int reach = static_cast<int>(std::ceil(kTolerance * std::max(xScale, yScale)));
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (plot.at(px + dx, py + dy)) return true;
    return false;
  };
  auto screenNear = [&](int px, int py) {
    const int sx = static_cast<int>(std::lround((px - left) / xScale));
    const int sy = static_cast<int>(std::lround((py - top) / yScale));
    for (int dy = -kTolerance; dy <= kTolerance; ++dy)
      for (int dx = -kTolerance; dx <= kTolerance; ++dx)
        if (screen.at(sx + dx, sy + dy)) return true;
    return false;
  };
  int screenMisses = 0, plotMisses = 0, screenLit = 0;
  for (int y = 8; y < screen.height; ++y) {  // below the prompt line
    for (int x = 0; x < screen.width; ++x) {
      if (!screen.at(x, y) || (place.frameApart && (x == 0 || x == screen.width - 1 || y == screen.height - 1))) continue;
      ++screenLit;
      if (!plotNear(x, y)) ++screenMisses;
    }
  }
  for (int y = frameTop + 3; y < frameBottom - 2; ++y) {  // inside the frame
    for (int x = frameLeft + 3; x < frameRight - 2; ++x) {
      if (plot.at(x, y) && !screenNear(x, y)) ++plotMisses;
    }
  }
  EXPECT_GT(screenLit, 500);
  EXPECT_EQ(screenMisses, 0);
  EXPECT_EQ(plotMisses, 0);
}

TEST(PlotFile, GivenTheMapOnlyLayoutThenTheMapFillsThePageAndHp2xxDrawsItAsTheScreenShowsIt) {
  auto settings = sampleSettings();
  settings[word(SettingsWord::PlotLayout)] = 0;  // plot layout: the map only
  const RunResult result = runKorvo("PlotFileLayout0", plotRun("<dump map><F2>PSQUARE<Enter>\n", settings));
  const auto lines = plotLines(result.workDir / "SQUARE.Plt");
  // Pens of rows 0 to 6 only: frame, outlines, lines, circles, points, second colour, labels.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "pn 7  9  11  12  14  15 ;");
  for (const auto& line : lines) EXPECT_EQ(line.find("lb"), std::string::npos) << "no title: " << line;
  expectPlotMatchesGolden(result.workDir / "SQUARE.Plt", "output/plot_layout0.Plt");
  SKIP_WITHOUT("hp2xx");
  const auto plot = expectHp2xxDraws(result.workDir / "SQUARE.Plt");
  const auto screen = readPngPicture(result.dumpDir / "map.png");
  ASSERT_TRUE(screen.has_value());
  if (plot) expectPlotDrawsTheScreen(*plot, *screen);
}

// The plot file with only the lines of the given pens (and its opening lines).
fs::path onlyPens(const fs::path& plotFile, const std::vector<int>& pens) {
  const fs::path kept = plotFile.parent_path() / ("PENS-" + plotFile.filename().string());
  std::ofstream out(kept, std::ios::binary);
  int pen = 0;
  for (const std::string& line : plotLines(plotFile)) {
    if (line.starts_with("pu;sp ")) pen = std::atoi(line.c_str() + 6);
    if (pen == 0 || std::find(pens.begin(), pens.end(), pen) != pens.end()) out << line << "\r\n";
  }
  return kept;
}

// With title and legend the map is drawn at 70 % of the page, beside the
// legend, in the page's frame: the frame and outline pens alone (so that the
// title and legend do not widen the drawing) show the outlines where the
// screen has them, at the place worked out by hand for the labels above:
// columns 0 to 319 at X 2838.6 to 10041, rows 0 to 199 at Y 6988.9 to 1622,
// in the frame of X 0 to 10290 and Y 7950 to 300.
TEST(PlotFile, GivenTitleAndLegendThenHp2xxDrawsTheMapAt70PercentOfThePageAsTheScreenShowsIt) {
  SKIP_WITHOUT("hp2xx");
  const RunResult result = runKorvo("PlotFrameLayout1", plotRun("<dump map><F2>PSQUARE<Enter>\n", sampleSettings()));
  const auto plot = expectHp2xxDraws(onlyPens(result.workDir / "SQUARE.Plt", {1, 6}));
  const auto screen = readPngPicture(result.dumpDir / "map.png");
  ASSERT_TRUE(screen.has_value());
  constexpr double kPageWidth = 10290, kPageTop = 7950, kPageHeight = 7950 - 300;
  const ScreenInPlot place{2838.6 / kPageWidth, 10041.0 / kPageWidth, (kPageTop - 6988.9) / kPageHeight,
                           (kPageTop - 1622.0) / kPageHeight, true};
  if (plot) expectPlotDrawsTheScreen(*plot, *screen, place);
}

// Nine pens on a plotter of six stalls (model 1, "ps4;"), through LPT1.
std::map<int, int> ninePensOnLpt1() {
  std::map<int, int> settings;
  for (int row = 0; row <= 8; ++row) settings[shell::kPlotOptionsAFirstWord + row] = row + 1;
  settings[word(SettingsWord::PlotLayout)] = 1;  // title and legend
  settings[word(SettingsWord::LegendSide)] = 1;  // legend right of the map
  settings[word(SettingsWord::PlotterModel)] = 1;  // model 1: A4, six stalls
  settings[word(SettingsWord::PlotterPort)] = 2;  // LPT1
  settings[word(SettingsWord::PlotDestination)] = 0;  // to the port
  return settings;
}

TEST(PlotPort, GivenMorePensThanStallsThenTwoGroupsEachWithTheReloadScreenParkSpeedAndPaper) {
  const fs::path printer = printerFile("two-groups");
  // Enter on each reload screen; the second waits for it (a plot reads the
  // keys typed meanwhile, looking for Escape).
  RunOptions options = plotRun("<F2>P<Enter><wait><Enter>\n", ninePensOnLpt1());
  options.extraArguments = {"--lpt1", printer.string()};
  const RunResult result = runKorvo("PlotTwoGroups", options);
  EXPECT_TRUE(traced(result, "file: write LPT1:"));
  expectPlotMatchesGolden(printer, "output/plot_two_groups.Plt");
  SKIP_WITHOUT("hp2xx");
  expectHp2xxDraws(printer);
}

TEST(PlotPort, GivenEscapeOnTheReloadScreenThenThePlotEndsWithoutTheFinalParkAndHelpScreenOneShows) {
  const fs::path printer = printerFile("escape");
  RunOptions options = plotRun("<F2>P<Enter><wait><Esc>\n", ninePensOnLpt1());
  options.extraArguments = {"--lpt1", printer.string()};
  const RunResult result = runKorvo("PlotEscape", options);
  const auto lines = plotLines(printer);
  // The first group was plotted; the second was refused.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "pu;sp0;"), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "pu;sp0;pa0,0;"), 0);
  EXPECT_EQ(lines.back(), "pu;sp0;");
  SKIP_WITHOUT("hp2xx");
  expectHp2xxDraws(printer);  // a plot cut short is HP-GL all the same
  const auto plotted = std::find(result.traceLines.begin(), result.traceLines.end(), "file: write LPT1:");
  EXPECT_NE(std::find(plotted, result.traceLines.end(), "file: read korvohp1.Men"), result.traceLines.end());
}

// Escape typed while a plot without shading or labels runs stops it as it
// stops a fill: the plot file ends where it was, without the final park, and
// help screen 1 shows. Without the Escape the same plot runs to its end.
struct EscapeCase {
  const char* name;
  std::map<int, int> settings;
};
class PlotEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(PlotEscape, GivenEscapeDuringAPassWithoutShadingThenThePlotStopsAndHelpScreenOneShows) {
  const EscapeCase& c = GetParam();
  const RunResult result = runKorvo(std::string("PlotEscape") + c.name,
                                    plotRun("<F2>PFULL<Enter><wait>\n<F2>PSTOPPED<Enter><Esc>\n", c.settings));
  const auto full = plotLines(result.workDir / "FULL.Plt");
  const auto stopped = plotLines(result.workDir / "STOPPED.Plt");
  ASSERT_FALSE(full.empty());
  EXPECT_EQ(full.back(), "pu;sp0;pa0,0;");
  ASSERT_FALSE(stopped.empty());
  EXPECT_NE(stopped.back(), "pu;sp0;pa0,0;");
  EXPECT_LT(stopped.size(), full.size());
  // What was written is the start of the whole plot.
  EXPECT_TRUE(std::equal(stopped.begin(), stopped.end() - 1, full.begin()));
  const auto plotted = std::find(result.traceLines.begin(), result.traceLines.end(), "file: write STOPPED.Plt");
  EXPECT_NE(std::find(plotted, result.traceLines.end(), "file: read korvohp1.Men"), result.traceLines.end());
}

std::map<int, int> onlyTitles() {
  auto settings = sampleSettings();
  for (const SettingsWord colour : {SettingsWord::FrameColour, SettingsWord::OutlineColour, SettingsWord::LineColour,
                                    SettingsWord::CircleColour, SettingsWord::PointColour, SettingsWord::SecondColour,
                                    SettingsWord::LabelColour}) {
    settings[word(colour)] = 0;
  }
  return settings;
}

INSTANTIATE_TEST_SUITE_P(Passes, PlotEscape,
                         ::testing::Values(EscapeCase{"Outlines", sampleSettings()}, EscapeCase{"Titles", onlyTitles()}),
                         [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

TEST(PlotPort, GivenAPrinterPortThatCannotBeOpenedThenPlotterNotAvailable) {
  RunOptions options = plotRun("<F2>P<Enter>\n", ninePensOnLpt1());
  options.extraArguments = {"--lpt1", "/dev/korvo-no-such-printer"};
  const RunResult result = runKorvo("PlotNoPrinter", options);
  EXPECT_TRUE(traced(result, "prompt: Plotter not available! Press Enter"));
}

TEST(PlotFile, GivenNoMapThenTheUserIsSentToLoadOne) {
  RunOptions options;
  options.keys = kStart + "<F2>P<Enter>\n";
  const RunResult result = runKorvo("PlotNoMap", options);
  EXPECT_TRUE(traced(result, "prompt: Press Enter, Read MAP FILE with F9"));
}

TEST(PlotFile, GivenAnEmptyNameOrAnotherKeyThenNothingIsPlottedAndTheQuestionIsAskedAgain) {
  const RunResult result = runKorvo("PlotEmptyName", plotRun("<F2>XP<Enter>\n", sampleSettings()));
  EXPECT_EQ(traceCount(result, "prompt: Plot : Configure, Plotit or Screen dump?"), 2);
  EXPECT_FALSE(tracedStartingWith(result, "file: write"));
}

TEST(PlotFile, GivenEveryGoldenPlotFileThenHp2xxDrawsItWithoutAnError) {
  SKIP_WITHOUT("hp2xx");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fixturePath("golden"))) {
    if (entry.path().extension() != ".Plt") continue;
    ++files;
    const fs::path copy = printerFile("golden-" + entry.path().stem().string());
    fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
    SCOPED_TRACE(entry.path().string());
    expectHp2xxDraws(copy);
  }
  EXPECT_GE(files, 3);
}

}  // namespace
}  // namespace korvo::e2e
