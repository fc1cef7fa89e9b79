// The pens of a plot: which colours are listed and how they are grouped by
// the plotter's stalls; and Escape during a plot.
#include "output/plot_pens.h"

#include <gtest/gtest.h>

#include "output/plot_run.h"
#include "support/fake_session.h"
#include "shell/settings_words.h"

namespace korvo::output {
namespace {

using shell::SettingsWord;

void setWord(Session& session, SettingsWord word, int value) {
  session.shell.workspace.settingsBlock[shell::wordIndex(word)] = static_cast<std::int16_t>(value);
}

// Pattern p with family colours c1 and c2.
void setPattern(Session& session, int pattern, int colour1, int colour2) {
  session.output.patternTable.colourBytes[static_cast<std::size_t>(pattern)] =
      static_cast<std::uint8_t>(colour1 | (colour2 << 4));
}

TEST(PlotPens, GivenTheOptionsPenRowsThenTheDistinctColoursAreListedAscendingWithoutColourZero) {
  testing::FakeSession fake("pens_rows");
  Session& s = fake.session;
  const int rows[] = {7, 15, 0, 3, 15, 9, 3, 12, 5};  // frame .. legend
  for (int row = 0; row < 9; ++row) setWord(s, static_cast<SettingsWord>(row), rows[row]);
  s.output.options.plotLayout = 1;
  EXPECT_EQ(penList(s), (std::vector<int>{3, 5, 7, 9, 12, 15}));
  // The map only: the title and legend pens (rows 7 and 8) are not needed.
  s.output.options.plotLayout = 0;
  EXPECT_EQ(penList(s), (std::vector<int>{3, 7, 9, 15}));
}

TEST(PlotPens, GivenAShadedMapThenTheClassPatternsColoursJoinAndTheExtraGroupsOnlyWhenShaded) {
  testing::FakeSession fake("pens_shaded");
  Session& s = fake.session;
  s.output.shaded = true;
  s.thematic.ranges.rangeCount = 2;
  s.output.classKey.patterns[1] = 10;
  s.output.classKey.patterns[2] = 11;
  s.output.classKey.patterns[3] = 12;  // no class 3: not listed
  s.output.classKey.patterns[21] = 13;
  s.output.classKey.patterns[22] = 14;
  setPattern(s, 10, 4, 0);
  setPattern(s, 11, 2, 6);
  setPattern(s, 12, 11, 0);
  setPattern(s, 13, 8, 0);
  setPattern(s, 14, 10, 1);
  setWord(s, SettingsWord::OutlineColour, 15);
  setWord(s, SettingsWord::AllOthersSwitch, 0);  // shade All Others
  setWord(s, SettingsWord::NoDataSwitch, 1);     // leave No Data unshaded
  EXPECT_EQ(penList(s), (std::vector<int>{2, 4, 6, 8, 15}));
  s.output.shaded = false;
  EXPECT_EQ(penList(s), (std::vector<int>{15}));
}

TEST(PlotPens, GivenFivePensAndFourStallsThenTwoGroupsTheSecondHoldingTheFifthPen) {
  const std::vector<int> pens = {1, 2, 3, 4, 5};
  EXPECT_EQ(std::vector<int>(penGroup(pens, 0, 4).begin(), penGroup(pens, 0, 4).end()), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(std::vector<int>(penGroup(pens, 4, 4).begin(), penGroup(pens, 4, 4).end()), (std::vector<int>{5}));
  EXPECT_TRUE(penGroup(pens, 5, 4).empty());
}

TEST(PlotStop, GivenEscapeWaitingDuringAPlotThenThePlotStopsAndOtherKeysDoNot) {
  testing::FakeSession fake("plot_stop");
  Session& s = fake.session;
  PlotRun run;
  s.map.plotting = true;
  EXPECT_FALSE(plotStopRequested(s, run));  // nothing waiting: nothing read
  fake.host.typeKeys("x");
  EXPECT_FALSE(plotStopRequested(s, run));
  EXPECT_TRUE(fake.host.keys.empty());  // the key was read, as typed-ahead keys are during a plot
  EXPECT_TRUE(plotting(s, run));
  fake.host.typeKeys("\x1b");
  EXPECT_TRUE(plotStopRequested(s, run));
  EXPECT_TRUE(run.stopped);
  EXPECT_FALSE(s.map.plotting);
  EXPECT_FALSE(plotting(s, run));
}

}  // namespace
}  // namespace korvo::output
