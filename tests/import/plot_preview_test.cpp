#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "e2e/e2e_support.h"
#include "import/tool_run.h"
#include "platform/png_writer.h"
#include "plot_preview.h"

namespace korvo::plotpreview {
namespace {

std::uint32_t at(const Picture& p, int column, int row) {
  return p.rgb[static_cast<std::size_t>(row) * p.width + column];
}

TEST(PlotPreview, GivenPenMovesWhenDrawnThenOnlyLinesWithThePenDownShowInTheStallsColour) {
  const platform::Fonts fonts;
  // Stall 1 holds colour 12 (light red), stall 2 colour 15 (drawn black on paper).
  const auto picture = drawPlot("in;\r\npn 12  15 ;\r\npu;sp 1 ;\r\npu;pa  100,  100;pd;pa 300, 100;\r\n"
                                "pu;pa 100, 500;sp 2 ;pd;pa 100, 900;pu;pa 500, 500;\r\n",
                                fonts, 1000, 1000);
  ASSERT_EQ(picture.width, 101);
  ASSERT_EQ(picture.height, 101);
  EXPECT_EQ(at(picture, 20, 90), 0xFF5555u);  // on the red line, y 100 is row 90
  EXPECT_EQ(at(picture, 10, 30), 0x000000u);  // on the black one
  EXPECT_EQ(at(picture, 30, 70), 0xFFFFFFu);  // the pen-up move left no trace
  EXPECT_EQ(at(picture, 40, 90), 0xFFFFFFu);  // past the end of the line
}

TEST(PlotPreview, GivenInksOfTheColourNumbersWhenChosenThenWhitesAndGreysShowOnPaper) {
  EXPECT_EQ(inkOf(15), 0x000000u);
  EXPECT_EQ(inkOf(7), 0x000000u);
  EXPECT_EQ(inkOf(1), 0x0000AAu);
  EXPECT_NE(inkOf(14), 0xFFFF55u);
}

}  // namespace
}  // namespace korvo::plotpreview

namespace korvo::plotpreview {
namespace {

// The README's picture of the plot is the golden plot file drawn.
TEST(PlotPreview, GivenTheGoldenWorldPlotWhenDrawnThenItIsTheReadmePicture) {
  platform::Fonts fonts;
  std::string error;
  ASSERT_TRUE(platform::loadFonts(fonts, platform::FontFiles{}, error)) << error;
  const std::string root = KORVO_SOURCE;
  const auto picture = drawPlot(e2e::readFile(root + "/tests/fixtures/golden/import/world_plot.Plt"), fonts, 10300, 8000);
  const auto written = importer::testing::scratchDir("PlotPreviewReadme") / "world-plot.png";
  ASSERT_TRUE(platform::writePng(written.string(), picture.width, picture.height, picture.rgb));
  EXPECT_EQ(e2e::readFile(written), e2e::readFile(root + "/docs/world-plot.png"))
      << "docs/world-plot.png is not the golden plot drawn: run tools/world_sample/plot_picture.sh";
}

// And its picture as Debian's hp2xx draws the same file, with the command
// line the README gives.
TEST(PlotPreview, GivenTheGoldenWorldPlotWhenHp2xxDrawsItThenItIsTheReadmePicture) {
  if (std::system("command -v hp2xx >/dev/null 2>&1") != 0) GTEST_SKIP() << "hp2xx is not installed (make deps installs it)";
  const std::string root = KORVO_SOURCE;
  const auto dir = importer::testing::scratchDir("PlotPreviewHp2xx");
  std::filesystem::copy_file(root + "/tests/fixtures/golden/import/world_plot.Plt", dir / "WORLD.Plt");
  const std::string command = "cd '" + dir.string() +
                              "' && hp2xx -q -m png -d 100 -w 180 -h 135 -x 0 -X 10290 -y 300 -Y 7950 "
                              "-f world-plot-hp2xx.png WORLD.Plt >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(e2e::readFile(dir / "world-plot-hp2xx.png"), e2e::readFile(root + "/docs/world-plot-hp2xx.png"))
      << "docs/world-plot-hp2xx.png is not the golden plot as hp2xx draws it: run tools/world_sample/plot_picture.sh";
}

}  // namespace
}  // namespace korvo::plotpreview
