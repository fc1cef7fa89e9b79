// The parts of the pen pass: the frame and the titles, which need no map, and
// the outline passes of a plot over a map.
#include "output/plot_pen_pass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/memory_block.h"
#include "map/map_loader.h"
#include "shell/screens.h"
#include "support/fake_session.h"

namespace korvo::output {
namespace {

struct TitlePlot {
  explicit TitlePlot(const std::string& name) : fake(name) {
    run.writer.output = [this](std::string_view lines) { text += lines; };
    run.geometry = plotGeometry(plotPage(0, true, {}), PlotPlacement{}, 1, false);
    fake.session.shell.workspace.titleLine1 = "A title that runs on past twenty letters";
    fake.session.shell.workspace.titleLine2 = "Sub";
  }
  std::string plotted() {
    flushHpgl(run.writer);
    return text;
  }
  testing::FakeSession fake;
  PlotRun run;
  std::string text;
};

TEST(PlotTitles, GivenTheNormalSizeThenTitleAndSubtitleAreCentredTheSubtitleAtHalfSizeOneLabelPerCharacter) {
  TitlePlot plot("titles_normal");
  plot.fake.session.output.options.titleSize = 1;
  plotTitles(plot.fake.session, plot.run);
  // LEN 40: x = (1 - 40/46) * 159 = 20.74 pixels = 669 units, y = 7 -> 7950 - 269.1;
  // subtitle LEN 3: x = (1 - 3/92) * 159 = 153.815 pixels = 4961.6 units, y = 17 -> 7296.
  EXPECT_EQ(plot.plotted(),
            "si0.372,0.538;pu;pa  669, 7681;\r\n"
            "lbA title that runs on past twenty letters\x03;\r\n"
            "pu;pa 4962, 7296;\r\n"
            "si0.186,0.269;lbS\x03;\r\n"
            "lbu\x03;\r\n"
            "lbb\x03;\r\n");
}

TEST(PlotTitles, GivenTheLargeSizeThenTheTitleIsCutToTwentyCharactersAtDoubleSizeWithoutSubtitle) {
  TitlePlot plot("titles_large");
  plot.fake.session.output.options.titleSize = 2;
  plotTitles(plot.fake.session, plot.run);
  // "A title that runs on" (20): x = (1 - 40/46) * 159 = 20.74 -> 669, y = 14 -> 7950 - 538.2.
  EXPECT_EQ(plot.plotted(),
            "si0.744,1.076;pu;pa  669, 7412;\r\n"
            "lbA title that runs on\x03;\r\n");
}

TEST(PlotFrame, GivenAPlacementBoxThenTheFrameIsTheWholeGridThroughTheFullTransform) {
  TitlePlot plot("frame");
  plot.run.geometry = plotGeometry(plotPage(5, false, {}), PlotPlacement{0, 0, 319, 199}, 1, true);
  plotFrame(plot.run);
  EXPECT_EQ(plot.plotted(),
            "pu;pa    0, 7650;pd;pa10290, 7650;\r\n"
            "pa10290,    0;\r\n"
            "pa    0,    0;\r\n"
            "pa    0, 7650;\r\n"
            "pu;\r\n");  // the pen lifted after it
}

namespace fs = std::filesystem;

// PLOT.MAA plotted with the supplied layout tables (the screen colours), its
// outlines in colour 15.
struct OutlinePlot {
  explicit OutlinePlot(const std::string& name) : fake(name) {
    Session& session = fake.session;
    std::ifstream in(fs::path(KORVO_DATA) / "korvobin.ibm", std::ios::binary);
    const std::vector<std::uint8_t> layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    common::copyMemoryBlock(layout, session.shell.workspace.layoutTables);
    const fs::path work = session.machine.files.options().workingDir;
    fs::copy_file(fs::path(KORVO_FIXTURES) / "maps" / "PLOT.MAA", work / "PLOT.MAA");
    EXPECT_TRUE(map::loadMap(session, "PLOT.MAA", map::MapFileKind::Ascii));
    session.map.colours.outlineColour = 15;
    run.writer.output = [this](std::string_view lines) { text += lines; };
    run.writer.enabled = [this] { return plotting(fake.session, run); };
    run.geometry = plotGeometry(plotPage(0, true, {}), PlotPlacement{}, 1, false);
    shell::showMapScreen(session);
    map::setPlotting(session.map, true);
  }
  std::string outlinePass(int pen) {
    text.clear();
    run.penColour = pen;
    plotOutlines(fake.session, run);
    flushHpgl(run.writer);
    return text;
  }
  testing::FakeSession fake;
  PlotRun run;
  std::string text;
};

// A second outline pass in the same pen plots the same segments and leaves
// the screen as the first left it, whatever was drawn over it in between.
TEST(PlotOutlines, GivenASecondOutlinePassThenItPlotsTheSameAndTheScreenShowsTheOutlinesAsAfterTheFirst) {
  struct Case {
    const char* what;
    bool clearedBetween;
  };
  for (const Case c : {Case{"screen untouched", false}, Case{"screen cleared in between", true}}) {
    OutlinePlot plot(c.clearedBetween ? "outlines_cleared" : "outlines_untouched");
    platform::Display& display = plot.fake.session.machine.display;
    const std::string first = plot.outlinePass(15);
    ASSERT_NE(first.find("pd;pa"), std::string::npos) << c.what;
    const platform::Display afterFirst = display;
    ASSERT_NE(afterFirst.bankB, platform::Display{}.bankB) << c.what;
    if (c.clearedBetween) display.bankB.fill(0);
    EXPECT_EQ(plot.outlinePass(15), first) << c.what;
    EXPECT_EQ(display.bankB, afterFirst.bankB) << c.what;
    EXPECT_EQ(display.bankA, afterFirst.bankA) << c.what;
  }
}

// A pass in a pen that no outline has plots nothing and sets the on-screen
// flags as drawing does; the outline pen's pass after it plots as before.
TEST(PlotOutlines, GivenAPassInAnotherPenBetweenThenItPlotsNothingAndTheFlagsAndTheOutlinesStay) {
  OutlinePlot plot("outlines_other_pen");
  auto& onScreen = plot.fake.session.map.tables.onScreen;
  const std::string first = plot.outlinePass(15);
  const auto flags = onScreen;
  onScreen.fill(false);
  EXPECT_EQ(plot.outlinePass(9), "");
  EXPECT_EQ(onScreen, flags);
  EXPECT_EQ(plot.outlinePass(15), first);
}

}  // namespace
}  // namespace korvo::output
