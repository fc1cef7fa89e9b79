// The parts of the pen pass that need no map: the frame and the titles.
#include "output/plot_pen_pass.h"

#include <gtest/gtest.h>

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
            "pa    0, 7650;\r\n");
}

}  // namespace
}  // namespace korvo::output
