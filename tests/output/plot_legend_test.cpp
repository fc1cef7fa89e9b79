// The plotted legend in the legend pen: heading, boxes and texts of a vertical
// column and of a horizontal bar, and the texts of the class bounds. The
// expected numbers are worked out from the map frame of a plot file with
// title and legend: X = x * 22.57994 + 258.06, Y = 6988.94 - y * 26.90955.
#include "output/plot_legend.h"

#include <gtest/gtest.h>

#include "shell/settings_words.h"
#include "support/fake_session.h"

namespace korvo::output {
namespace {

using shell::SettingsWord;

struct LegendPlot {
  explicit LegendPlot(const std::string& name) : fake(name) {
    Session& s = fake.session;
    run.writer.output = [this](std::string_view lines) { text += lines; };
    run.geometry = plotGeometry(plotPage(0, true, {}), PlotPlacement{}, 1, false);
    run.penColour = 5;
    s.map.plotting = true;
    s.output.shaded = true;
    s.output.options.legendColour = 5;
    s.output.options.plotLayout = 1;
    s.output.options.legendCode = 2;  // right of the map, vertical
    s.output.patternTable.factors[kLegendHeadingWidthFactor] = 1.5f;
    s.thematic.ranges.rangeCount = 2;
    s.thematic.ranges.bounds[0] = 30;
    s.thematic.ranges.bounds[1] = 20;
    s.thematic.ranges.bounds[2] = 10;
    set(SettingsWord::AllOthersSwitch, 1);
    set(SettingsWord::NoDataSwitch, 1);
  }
  void set(SettingsWord word, int value) {
    fake.session.shell.workspace.settingsBlock[shell::wordIndex(word)] = static_cast<std::int16_t>(value);
  }
  std::vector<std::string> lines() {
    flushHpgl(run.writer);
    std::vector<std::string> result;
    for (std::size_t at = 0; at < text.size();) {
      const auto end = text.find("\r\n", at);
      result.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    if (!run.writer.pending.empty()) result.push_back(run.writer.pending + "...");
    return result;
  }
  testing::FakeSession fake;
  PlotRun run;
  std::string text;
};

TEST(PlottedLegend, GivenAVerticalLegendThenTheHeadingThenEachBoxItsOutlineAndItsTextAtTheBottomRight) {
  LegendPlot plot("legend_vertical");
  plot.fake.session.shell.workspace.variableName = "Pop";
  plotLegend(plot.fake.session, plot.run);
  const std::vector<std::string> expected = {
      // si 1.5 * 0.2604 / 0.7 by 0.45 * 0.3766 / 0.7; the origin (376, 0); d = (15 - 3) / 2.
      "si0.558,0.242;pu;pa 8748, 6989;",
      "cp 6 ,.8;lbPop\x03;pu;pa 8748, 6989;",
      "cp 5.5 ,.65;pd;cp 3.5 ,0;pu;pu;pa 7709, 6989;pd;pa 8748, 6989;",
      "pa 8748, 6774;",
      "pa 7709, 6774;",
      "pa 7709, 6989;",
      "pu;",  // the pen lifted after the outline
      "pu;pa 8748, 6774;",
      "si0.167,0.242;cp.3,.3;lb 10 to  20\x03;",
      "pu;pa 7709, 6774;pd;pa 8748, 6774;",
      "pa 8748, 6558;",
      "pa 7709, 6558;",
      "pa 7709, 6774;",
      "pu;",
      "pu;pa 8748, 6558;",
      "si0.167,0.242;cp.3,.3;lb 20 to  30\x03;",
  };
  EXPECT_EQ(plot.lines(), expected);
}

TEST(PlottedLegend, GivenAHorizontalBarThenPartsRunLeftwardsWithTextsBelowAndLeaderLines) {
  LegendPlot plot("legend_bar");
  plot.fake.session.output.options.legendCode = 4;  // right, horizontal
  plot.fake.session.shell.workspace.legendBarRows = 2;
  plot.set(SettingsWord::AllOthersSwitch, 0);  // three parts of 46 / 3 pixels
  plotLegend(plot.fake.session, plot.run);
  const auto lines = plot.lines();
  ASSERT_EQ(lines.size(), 3u * 9);  // outline 4 and the pen lifted, the text 2, the leader 2
  // The first part: (360.67, 0) - (376, 16); its text at y = 8 * (1 + 2) + 24, the
  // leader from (368.33, 16) down to y = 44 and right to x = 376.
  EXPECT_EQ(lines[0], "pu;pa 8402, 6989;pd;pa 8748, 6989;");
  EXPECT_EQ(lines[1], "pa 8748, 6558;");
  EXPECT_EQ(lines[2], "pa 8402, 6558;");
  EXPECT_EQ(lines[4], "pu;");
  EXPECT_EQ(lines[5], "pu;pa 8748, 5697;");
  EXPECT_EQ(lines[6], "si0.167,0.242;cp.3,.3;lb 10 to  20\x03;");
  EXPECT_EQ(lines[7], "pu;pa 8575, 6558;");
  EXPECT_EQ(lines[8].substr(0, 5), "pd;pa");
  EXPECT_EQ(lines[8].substr(11), " 5805;pa 8748, 5805;pu;");
  // The third part, All Others, the leftmost: (330, 0) - (345.33, 16), text at y = 8 * (3 + 2) + 24 = 64.
  EXPECT_EQ(lines[18], "pu;pa 7709, 6989;pd;pa 8056, 6989;");
  EXPECT_EQ(lines[23], "pu;pa 8748, 5267;");
  EXPECT_EQ(lines[24], "si0.167,0.242;cp.3,.3;lb All Others\x03;");
}

TEST(PlottedLegend, GivenOtherPensOrNoShadingOrTheMapOnlyThenTheLegendPenWritesNothing) {
  for (int c = 0; c < 3; ++c) {
    LegendPlot plot("legend_off_" + std::to_string(c));
    if (c == 0) plot.run.penColour = 4;
    if (c == 1) plot.fake.session.output.shaded = false;
    if (c == 2) plot.fake.session.output.options.plotLayout = 0;
    plotLegend(plot.fake.session, plot.run);
    EXPECT_TRUE(plot.lines().empty()) << c;
  }
}

TEST(PlottedLegend, GivenAHatchedPatternThenItsPenFillsTheBoxesWithHatchSegmentsAndWritesNoOutlineOrText) {
  LegendPlot plot("legend_fill");
  Session& s = plot.fake.session;
  s.output.patternTable.colourBytes[10] = 3;       // family 1 in colour 3, no family 2
  s.output.patternTable.spacingBytes[10] = 2;      // every 2 pixels
  s.output.patternTable.angleWords[10] = 90;       // horizontal lines
  s.output.classKey.patterns[1] = 10;
  s.output.classKey.patterns[2] = 10;
  plot.run.penColour = 3;
  plotLegend(s, plot.run);
  const auto lines = plot.lines();
  ASSERT_FALSE(lines.empty());
  for (const auto& line : lines) {
    // "pa" X "," Y ";pd;pa" X "," Y ";pu;": a hatch segment, nothing else.
    EXPECT_EQ(line.size(), 34u) << line;
    EXPECT_EQ(line.substr(0, 2), "pa") << line;
    EXPECT_EQ(line.substr(line.size() - 3), "pu;") << line;
  }
  // Eight pixel rows a box, a line every two: about four lines in each of the two boxes.
  EXPECT_GE(lines.size(), 6u);
  EXPECT_LE(lines.size(), 10u);
}

TEST(PlottedLegendText, GivenBoundsAndNumberStylesThenTheTextsAreLowerToUpperShortenedAndMarked) {
  LegendPlot plot("legend_texts");
  Session& s = plot.fake.session;
  s.thematic.ranges.bounds[1] = 12.5f;
  s.thematic.ranges.bounds[0] = 1234567.0f;
  plot.set(SettingsWord::LegendValueStyle, 0);
  EXPECT_EQ(plottedClassText(s, 1), " 10 to  12.5");
  plot.set(SettingsWord::LegendValueStyle, 2);
  EXPECT_EQ(plottedClassText(s, 1), " 10% to  12.5%");
  plot.set(SettingsWord::LegendValueStyle, 1);
  EXPECT_EQ(plottedClassText(s, 1), " $10 to  $12.5");
  // " 1.234567E+12" has 13 characters: its first 5 and last 4 stay.
  s.thematic.ranges.bounds[0] = 1.234567E+12f;
  plot.set(SettingsWord::LegendValueStyle, 0);
  EXPECT_EQ(plottedClassText(s, 2), " 12.5 to  1.23E+12");
}

TEST(PlottedLegendText, GivenRangeTextsSwitchedOnThenEachClassIsNamedByItsTextWithoutTrailingBlanks) {
  LegendPlot plot("legend_range_texts");
  Session& s = plot.fake.session;
  s.thematic.ranges.rangeCount = 2;
  const std::string low = "Rural", high = "Towns";
  std::copy(high.begin(), high.end(), s.thematic.rangeTexts[0].begin());  // range 0 is the top class
  std::copy(low.begin(), low.end(), s.thematic.rangeTexts[1].begin());
  s.thematic.rangeTextsOn = true;
  EXPECT_EQ(plottedClassText(s, 1), "Rural");
  EXPECT_EQ(plottedClassText(s, 2), "Towns");
  s.thematic.rangeTextsOn = false;
  EXPECT_NE(plottedClassText(s, 1), "Rural");
}

TEST(PlottedLegend, GivenSpreadRowsThenTheBoxesAreSpreadOverThePageHeight) {
  LegendPlot plot("legend_spread");
  plot.fake.session.output.options.legendSpacing = 1;
  plotLegend(plot.fake.session, plot.run);
  const auto lines = plot.lines();
  ASSERT_EQ(lines.size(), 14u);
  // Two boxes: pitch (199 - 16) / 1 + 8 = 191; the second box from y = 191 to 199.
  EXPECT_EQ(lines[7], "pu;pa 7709, 1849;pd;pa 8748, 1849;");
}

}  // namespace
}  // namespace korvo::output
