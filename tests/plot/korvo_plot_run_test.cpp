// korvo-plot run as a program on plot files, its files looked at by the
// consumers people view them with (rsvg-convert for SVG, pdftoppm and
// pdftotext for PDF) and compared with its own PNG image.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "paper_pictures.h"
#include "support/hp2xx.h"
#include "support/scratch_directory.h"

namespace korvo::plotfile {
namespace {

namespace fs = std::filesystem;
using korvo::testing::runCommand;
using korvo::testing::toolInstalled;
using testing::inkIndexOf;
using testing::inkIndexOfColour;
using testing::inkMatchReport;
using testing::readPngFile;
using testing::RgbPicture;
using testing::shareOfInkFound;

const std::string kWorldPlot = std::string(KORVO_SOURCE) + "/tests/fixtures/golden/import/world_plot.Plt";

struct PlotRun {
  int status = -1;
  std::string output;  // standard output and error together
};

PlotRun korvoPlot(const std::string& arguments) {
  PlotRun run;
  run.status = runCommand(std::string("'") + KORVO_PLOT_BINARY + "' " + arguments, run.output);
  return run;
}

fs::path copyOfWorldPlot(const fs::path& directory) {
  fs::copy_file(kWorldPlot, directory / "WORLD.Plt");
  return directory / "WORLD.Plt";
}

RgbPicture picture(const fs::path& png) {
  auto read = readPngFile(png);
  EXPECT_TRUE(read.has_value()) << png;
  return read.value_or(RgbPicture{});
}

// Each way, this share of the inked pixels must have the same ink within
// a pixel: the renderers smooth the edges of the same lines differently.
constexpr double kSameDrawing = 0.99;

class KorvoPlotWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = korvo::testing::scratchDirectory("KorvoPlotWorld");
    plotFile = copyOfWorldPlot(dir);
    const PlotRun png = korvoPlot("'" + plotFile.string() + "' -o '" + (dir / "world.png").string() + "'");
    ASSERT_EQ(png.status, 0) << png.output;
    image = picture(dir / "world.png");
  }
  fs::path dir, plotFile;
  RgbPicture image;
};

TEST_F(KorvoPlotWorld, GivenTheWorldPlotWhenDrawnAsPngThenItIsThePageAtOneHundredDpi) {
  // 10290 x 7950 plotter units of 0.025 mm: 257.25 x 198.75 mm.
  EXPECT_EQ(image.width, 1013);
  EXPECT_EQ(image.height, 783);
}

// The SVG page, drawn by librsvg at the PNG's resolution, is the PNG.
TEST_F(KorvoPlotWorld, GivenTheWorldPlotWhenDrawnAsSvgThenRsvgConvertShowsThePngsDrawing) {
  if (!toolInstalled("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed (make deps installs librsvg2-bin)";
  const PlotRun svg = korvoPlot("'" + plotFile.string() + "'");  // WORLD.svg beside it
  ASSERT_EQ(svg.status, 0) << svg.output;
  ASSERT_TRUE(fs::exists(dir / "WORLD.svg"));
  EXPECT_NE(e2e::readFile(dir / "WORLD.svg").find("width=\"257.25mm\" height=\"198.75mm\""), std::string::npos);
  std::string output;
  ASSERT_EQ(runCommand("rsvg-convert -b white -d 100 -p 100 -o '" + (dir / "svg.png").string() + "' '" +
                           (dir / "WORLD.svg").string() + "'",
                       output),
            0)
      << output;
  const RgbPicture drawn = picture(dir / "svg.png");
  EXPECT_GE(shareOfInkFound(image, drawn, 1), kSameDrawing) << inkMatchReport(image, drawn, 1);
  EXPECT_GE(shareOfInkFound(drawn, image, 1), kSameDrawing) << inkMatchReport(image, drawn, 1);
}

// The PDF page, drawn by poppler at the PNG's resolution, is the PNG.
TEST_F(KorvoPlotWorld, GivenTheWorldPlotWhenDrawnAsPdfThenPdftoppmShowsThePngsDrawing) {
  if (!toolInstalled("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed (make deps installs poppler-utils)";
  const PlotRun pdf = korvoPlot("'" + plotFile.string() + "' -o '" + (dir / "world.pdf").string() + "'");
  ASSERT_EQ(pdf.status, 0) << pdf.output;
  std::string output;
  ASSERT_EQ(runCommand("pdftoppm -png -r 100 -singlefile '" + (dir / "world.pdf").string() + "' '" +
                           (dir / "pdf").string() + "'",
                       output),
            0)
      << output;
  const RgbPicture drawn = picture(dir / "pdf.png");
  EXPECT_GE(shareOfInkFound(image, drawn, 1), kSameDrawing) << inkMatchReport(image, drawn, 1);
  EXPECT_GE(shareOfInkFound(drawn, image, 1), kSameDrawing) << inkMatchReport(image, drawn, 1);
  ASSERT_EQ(runCommand("pdfinfo '" + (dir / "world.pdf").string() + "'", output), 0) << output;
  EXPECT_NE(output.find("729.213 x 563.386 pts"), std::string::npos) << output;  // 257.25 x 198.75 mm
}

// At the old preview's scale (10 plotter units a pixel: 101.6 dpi) the
// image is the preview's picture of the same plot, whose page stood 50 units
// (5 pixels) higher: the same ink within 2 pixels (the preview rounded every
// point to its pixel and drew each glyph dot a pixel larger).
TEST_F(KorvoPlotWorld, GivenTheWorldPlotWhenDrawnAtThePreviewsScaleThenItIsThePreviewsPicture) {
  const PlotRun png = korvoPlot("'" + plotFile.string() + "' --dpi 101.6 -o '" + (dir / "preview.png").string() + "'");
  ASSERT_EQ(png.status, 0) << png.output;
  const RgbPicture drawn = picture(dir / "preview.png");
  const RgbPicture preview = picture(std::string(KORVO_FIXTURES) + "/golden/plot/world_plot_preview.png");
  constexpr int kPreviewRowsAbove = 5;
  EXPECT_GE(shareOfInkFound(drawn, preview, 2, 0, kPreviewRowsAbove), kSameDrawing)
      << inkMatchReport(drawn, preview, 2, 0, kPreviewRowsAbove);
  EXPECT_GE(shareOfInkFound(preview, drawn, 2, 0, -kPreviewRowsAbove), kSameDrawing)
      << inkMatchReport(drawn, preview, 2, 0, kPreviewRowsAbove);
}

// The README shows the golden plot as korvo-plot draws it.
TEST_F(KorvoPlotWorld, GivenTheWorldPlotWhenDrawnAsPngThenItIsTheReadmePicture) {
  EXPECT_EQ(e2e::readFile(dir / "world.png"), e2e::readFile(std::string(KORVO_SOURCE) + "/docs/world-plot.png"))
      << "docs/world-plot.png is not the golden plot drawn: run tools/world_sample/plot_picture.sh";
}

// --text: the labels are text that a reader of the file finds.
TEST_F(KorvoPlotWorld, GivenTextLabelsWhenDrawnThenTheTitleIsTextOfTheSvgAndThePdf) {
  ASSERT_EQ(korvoPlot("'" + plotFile.string() + "' --text -o '" + (dir / "text.svg").string() + "'").status, 0);
  EXPECT_NE(e2e::readFile(dir / "text.svg").find(">The World: GDP per Head</text>"), std::string::npos);
  if (!toolInstalled("pdftotext")) GTEST_SKIP() << "pdftotext is not installed (make deps installs poppler-utils)";
  ASSERT_EQ(korvoPlot("'" + plotFile.string() + "' --text -o '" + (dir / "text.pdf").string() + "'").status, 0);
  std::string output;
  ASSERT_EQ(runCommand("pdftotext '" + (dir / "text.pdf").string() + "' -", output), 0) << output;
  EXPECT_NE(output.find("The World: GDP per Head"), std::string::npos) << output;
}

// The centre of each pen's bar, in the plot of TWOGROUP.Plt: pen p's bar at
// Y = 7400 - 480 (p - 1), from X 1000 to 9000.
int barInk(const RgbPicture& picture, int pen) {
  const double pixelsPerUnit = 0.025 * 100 / 25.4;
  const int x = static_cast<int>(5000 * pixelsPerUnit);
  const int y = static_cast<int>((7950 - (7400 - 480 * (pen - 1))) * pixelsPerUnit);
  return inkIndexOf(picture.at(x, y));
}

TEST(KorvoPlot, GivenFifteenPensInTwoGroupsWhenDrawnThenEachPenKeepsItsColourAndMonoDrawsThemBlack) {
  const fs::path dir = korvo::testing::scratchDirectory("KorvoPlotGroups");
  const std::string plotFile = std::string(KORVO_FIXTURES) + "/plot/TWOGROUP.Plt";
  ASSERT_EQ(korvoPlot("'" + plotFile + "' --pen-width 1 -o '" + (dir / "pens.png").string() + "'").status, 0);
  ASSERT_EQ(korvoPlot("'" + plotFile + "' --pen-width 1 --mono -o '" + (dir / "mono.png").string() + "'").status, 0);
  const RgbPicture pens = picture(dir / "pens.png"), mono = picture(dir / "mono.png");
  for (int pen = 1; pen <= 15; ++pen) {
    EXPECT_EQ(barInk(pens, pen), inkIndexOfColour(pen)) << "pen " << pen;
    EXPECT_EQ(barInk(mono, pen), inkIndexOfColour(15)) << "pen " << pen;
  }
}

struct BadInputCase {
  const char* name;
  std::string text;
  const char* reason;
};

class KorvoPlotBadInput : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(KorvoPlotBadInput, GivenABadPlotFileWhenDrawnThenOneLineSaysWhyAndNothingIsWritten) {
  const BadInputCase& c = GetParam();
  const fs::path dir = korvo::testing::scratchDirectory(std::string("KorvoPlotBad") + c.name);
  std::ofstream(dir / "BAD.Plt", std::ios::binary) << c.text;
  for (const char* output : {"bad.svg", "bad.pdf", "bad.png"}) {
    const PlotRun run = korvoPlot("'" + (dir / "BAD.Plt").string() + "' -o '" + (dir / output).string() + "'");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(run.output.find("korvo-plot: " + (dir / "BAD.Plt").string() + ": "), 0u) << run.output;
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1) << "only BAD.Plt";
}

std::string worldPlotCutAt(std::size_t bytes) { return e2e::readFile(kWorldPlot).substr(0, bytes); }

INSTANTIATE_TEST_SUITE_P(
    Files, KorvoPlotBadInput,
    ::testing::Values(BadInputCase{"NotHpgl", std::string("\xFD\x00\xB8\x00\x00\x40 picture", 14), "not HP-GL"},
                      BadInputCase{"CutShortInALine", worldPlotCutAt(100000), "cut short"},
                      BadInputCase{"CutShortAtALineEnd", worldPlotCutAt(e2e::readFile(kWorldPlot).find("\r\n", 100000) + 2),
                                   "cut short"},
                      BadInputCase{"FarOffThePage", "in;\r\npn 1 ;\r\npu;sp 1 ;\r\npu;pa%250000,  100;pu;sp0;pa0,0;\r\n",
                                   "line 4: coordinates far off the page"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KorvoPlot, GivenUnknownCommandsWhenDrawnThenOneWarningCountsThemAndThePlotIsWritten) {
  const fs::path dir = korvo::testing::scratchDirectory("KorvoPlotUnknown");
  std::ofstream(dir / "ODD.Plt", std::ios::binary)
      << "in;\r\npn 1 ;\r\nlt2;\r\npu;sp 1 ;\r\nxt;pu;pa 100, 100;pd;pa 900, 900;\r\nlt;\r\npu;sp0;pa0,0;\r\n";
  const PlotRun run = korvoPlot("'" + (dir / "ODD.Plt").string() + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("korvo-plot: " + (dir / "ODD.Plt").string() + ": 3 unknown commands skipped (lt, xt)\n"),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(fs::exists(dir / "ODD.svg"));
}

// Model 2's wide page at 1200 dpi would take more than a gigabyte.
TEST(KorvoPlot, GivenAnImageTooLargeForMemoryWhenDrawnThenOneLineSaysSoAndNothingIsWritten) {
  const fs::path dir = korvo::testing::scratchDirectory("KorvoPlotTooLarge");
  const PlotRun run = korvoPlot("'" + std::string(KORVO_FIXTURES) + "/plot/TWOGROUP.Plt' --model 2 --dpi 1200 -o '" +
                                (dir / "big.png").string() + "'");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("17741 x 12154 pixels, too large"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST(KorvoPlot, GivenACommandLineThatCannotRunWhenStartedThenItSaysWhyWithStatusTwo) {
  for (const char* arguments : {"", "A.Plt -o a.jpg", "A.Plt --dpi 0", "A.Plt --model 6", "A.Plt --wide"}) {
    const PlotRun run = korvoPlot(arguments);
    EXPECT_EQ(run.status, 2) << arguments << ": " << run.output;
    EXPECT_EQ(run.output.rfind("korvo-plot: ", 0), 0u) << arguments << ": " << run.output;
  }
}

}  // namespace
}  // namespace korvo::plotfile
