/*
 * Feeds small plots written as text, and one fixture file, to readPlot and checks the drawing that
 * comes back: the runs with their colours, points and labels, the page, and the count of skipped
 * commands. Bodies that should be read go through plot(), which adds the beginning and end a
 * complete file needs. The refused files are spelled out whole, because their beginning or end is
 * often what is wrong with them; for these the text of the PlotFileError is checked.
 */
#include "hpgl_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

namespace korvo::plotfile {
namespace {

// A file without this ending is refused as cut short, as the PenNeverParked case shows.
constexpr const char* kPark = "pu;sp0;pa0,0;\r\n";

// The body must end its last command itself, or the parking commands would run into it.
std::string plot(const std::string& body) { return "in;\r\n" + body + kPark; }

// The pn list gives stall 1 colour 12 and stall 2 colour 15. The second pen is taken after the
// move to 100, 500, so its line must start from a position reached under the first pen.
TEST(HpglReader, GivenPenMovesWhenReadThenOnlyTheLinesWithThePenDownAreDrawnInTheStallsColour) {
  const PlotDrawing drawing = readPlot(plot("pn 12  15 ;\r\npu;sp 1 ;\r\npu;pa  100,  100;pd;pa  300,  100;\r\n"
                                            "pa  300,  200;\r\npu;pa  100,  500;sp 2 ;pd;pa  100,  900;pu;\r\n"));
  // ASSERT rather than EXPECT before indexing: it ends the test here, so a missing run is a
  // failure and not an access past the end.
  ASSERT_EQ(drawing.runs.size(), 2u);
  const PenRun& red = drawing.runs[0];
  EXPECT_EQ(red.colourNumber, 12);
  ASSERT_EQ(red.lineStarts.size(), 1u);
  ASSERT_EQ(red.points.size(), 3u);  // one line on from the pen-down point
  EXPECT_FLOAT_EQ(red.points[2].y, 200);
  const PenRun& white = drawing.runs[1];
  EXPECT_EQ(white.colourNumber, 15);
  ASSERT_EQ(white.points.size(), 2u);
  EXPECT_FLOAT_EQ(white.points[0].y, 500);
  EXPECT_EQ(drawing.unknownCommands, 0);
}

// Stall numbers start again at 1 in each group; the pen list runs on.
TEST(HpglReader, GivenFifteenPensInTwoGroupsWhenReadThenEachStallTakesItsGroupsColour) {
  // The runs are expected in the order of the pen list, so run 0 has colour 1 and run 14 has
  // colour 15.
  const PlotDrawing drawing = readPlot(e2e::readFile(std::string(KORVO_FIXTURES) + "/plot/TWOGROUP.Plt"));
  ASSERT_EQ(drawing.runs.size(), 15u);
  for (int pen = 0; pen < 15; ++pen) EXPECT_EQ(drawing.runs[static_cast<std::size_t>(pen)].colourNumber, pen + 1);
}

// No move comes between pd and pu, so the run holds the single point where the pen went down.
TEST(HpglReader, GivenThePenPutDownAndLiftedWhenReadThenItLeavesADot) {
  const PlotDrawing drawing = readPlot(plot("pn 4 ;\r\npu;sp 1 ;\r\npa 2000, 3000;\r\npd;pu;\r\n"));
  ASSERT_EQ(drawing.runs.size(), 1u);
  ASSERT_EQ(drawing.runs[0].points.size(), 1u);
  EXPECT_FLOAT_EQ(drawing.runs[0].points[0].x, 2000);
}

// Coordinates in every form a plot file may hold them: plain digits take a
// quicker way than the rest, and both must give the same number.
struct WrittenNumber {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores, and
  // must be unique in the suite.
  const char* name;
  const char* text;
  // Compared exactly, not within a tolerance; the fractions used here, 12.75 and 0.5, have exact
  // float values.
  float value;
};
class HpglReaderNumber : public ::testing::TestWithParam<WrittenNumber> {};

TEST_P(HpglReaderNumber, GivenACoordinateWhenReadThenItIsTheNumberWritten) {
  const WrittenNumber& number = GetParam();
  // The number is the X of the second point. Its Y of 7 differs from the starting point's 0, so
  // the Zero case still draws a line to a new point.
  const PlotDrawing drawing =
      readPlot(plot("pn 4 ;\r\npu;sp 1 ;\r\npa 0, 0;pd;pa " + std::string(number.text) + ", 7;pu;\r\n"));
  ASSERT_EQ(drawing.runs.size(), 1u);
  ASSERT_EQ(drawing.runs[0].points.size(), 2u);
  EXPECT_EQ(drawing.runs[0].points[1].x, number.value) << number.text;
  EXPECT_EQ(drawing.runs[0].points[1].y, 7);
}

// The forms include a leading percent sign, which is skipped (%9999 reads as 9999), and
// twelve-digit texts whose value is small: leading zeros must not spoil the number.
INSTANTIATE_TEST_SUITE_P(Forms, HpglReaderNumber,
                         ::testing::Values(WrittenNumber{"Digits", "1087", 1087}, WrittenNumber{"Zero", "0", 0},
                                           WrittenNumber{"Negative", "-250", -250},
                                           WrittenNumber{"Plus", "+250", 250},
                                           WrittenNumber{"TooWideForItsField", "%9999", 9999},
                                           WrittenNumber{"LeadingZeros", "0007", 7},
                                           WrittenNumber{"Decimals", "12.75", 12.75f},
                                           WrittenNumber{"NegativeDecimals", "-0.5", -0.5f},
                                           WrittenNumber{"Exponent", "1e3", 1000},
                                           WrittenNumber{"CapitalExponent", "2E2", 200},
                                           WrittenNumber{"MoreThanNineDigits", "000000001500", 1500},
                                           WrittenNumber{"NegativeMoreThanNineDigits", "-000000000020", -20}),
                         [](const auto& info) { return std::string(info.param.name); });

// The byte \x03 ends a label and is not part of its text. A cell is 1.5 character widths, so AB
// moves the pen by 2 * 80 * 1.5 = 240 units and C starts at X 1240 on the same Y.
TEST(HpglReader, GivenLabelsWhenReadThenEachHasTheSizeInForceAndThePenMovesOnByItsCells) {
  const PlotDrawing drawing =
      readPlot(plot("pn 1 ;\r\npu;sp 1 ;\r\nsi0.200,0.300;pu;pa 1000, 2000;\r\nlbAB\x03;\r\nlbC\x03;\r\n"));
  ASSERT_EQ(drawing.runs.size(), 1u);
  const auto& labels = drawing.runs[0].labels;
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "AB");
  EXPECT_FLOAT_EQ(labels[0].charWidthUnits, 80);  // 0.2 cm of 400 units
  EXPECT_FLOAT_EQ(labels[0].charHeightUnits, 120);
  EXPECT_FLOAT_EQ(labels[1].at.x, 1000 + 2 * 80 * 1.5f);
  EXPECT_FLOAT_EQ(labels[1].at.y, 2000);
}

// The count takes in repeats (xt, lt, xt make 3), while the names are listed once, in order of
// first appearance. The line after them must still be drawn.
TEST(HpglReader, GivenUnknownCommandsWhenReadThenTheyAreSkippedAndCounted) {
  const PlotDrawing drawing = readPlot(plot("xt1,2;\r\nlt;\r\nxt;\r\npn 1 ;\r\npu;sp 1 ;pu;pa 10, 10;pd;pa 20, 20;\r\n"));
  EXPECT_EQ(drawing.unknownCommands, 3);
  EXPECT_EQ(drawing.unknownNames, (std::vector<std::string>{"xt", "lt"}));
  ASSERT_EQ(drawing.runs.size(), 1u);
  EXPECT_EQ(drawing.runs[0].points.size(), 2u);
}

struct PageCase {
  const char* name;
  const char* body;
  // A model given here outranks the file's paper command: ps3 alone leads to model 2, but with 5
  // asked for the page is model 5's. Empty leaves the choice to the file.
  std::optional<int> model;
  int expectedModel;
  float width, height;
};

class HpglReaderPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(HpglReaderPage, GivenThePlotsModelWhenReadThenThePageIsThatModelsPage) {
  const PageCase& c = GetParam();
  const PlotDrawing drawing = readPlot(plot(c.body), c.model);
  EXPECT_EQ(drawing.page.model, c.expectedModel);
  EXPECT_FLOAT_EQ(drawing.page.widthUnits, c.width);
  EXPECT_FLOAT_EQ(drawing.page.heightUnits, c.height);
}

// A plot file is raised by 300 units; the wide models move right by 1180.
INSTANTIATE_TEST_SUITE_P(Models, HpglReaderPage,
                         ::testing::Values(PageCase{"PlotFile", "vs;\r\n", std::nullopt, 0, 10290, 7950},
                                           PageCase{"PaperCommandA4", "vs;ps4;\r\n", std::nullopt, 1, 10290, 7950},
                                           PageCase{"PaperCommandA3", "vs;ps3;\r\n", std::nullopt, 2, 15020, 10290},
                                           PageCase{"ModelAsked", "vs;ps3;\r\n", 5, 5, 10290, 7650}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadPlotCase {
  const char* name;
  // A std::string because the picture case holds zero bytes, where a C string would end early.
  std::string text;
  const char* reason;
};

class HpglReaderBadPlot : public ::testing::TestWithParam<BadPlotCase> {};

// Caught by hand because the message is examined as well as the type. It must stay on one line, as
// the program prints it as a single line of output.
TEST_P(HpglReaderBadPlot, GivenABadPlotFileWhenReadThenItIsRefusedWithItsReason) {
  const BadPlotCase& c = GetParam();
  try {
    readPlot(c.text);
    // Reached only when readPlot returns normally; without it, an accepted bad file would pass
    // unnoticed.
    FAIL() << "read without an error";
  } catch (const PlotFileError& error) {
    EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << "one line";
  }
}

// EndsInACommand stops after "pa 100, 2", which would make a valid point if the missing end of the
// command went unnoticed. PenNeverParked has only whole commands, so the absent parking is the one
// sign that it was cut.
INSTANTIATE_TEST_SUITE_P(
    Reasons, HpglReaderBadPlot,
    ::testing::Values(
        BadPlotCase{"Empty", "", "not HP-GL"},
        BadPlotCase{"APicture", std::string("\xFD\x00\xB8\x00\x00\x40", 6), "not HP-GL"},
        BadPlotCase{"TextNotStartingTheDrawing", "Dear plotter,\r\n", "does not begin with \"in;\""},
        BadPlotCase{"StrayBytes", "in;\r\npu;\r\n@@@;\r\n" + std::string(kPark), "line 3: not HP-GL (\"@@@;\")"},
        BadPlotCase{"BadNumber", "in;\r\npu;pa 12#4, 100;\r\n" + std::string(kPark), "line 2: not HP-GL"},
        BadPlotCase{"HalfAPoint", "in;\r\npu;pa 100;\r\n" + std::string(kPark), "line 2: not HP-GL (a point needs"},
        BadPlotCase{"EndsInACommand", "in;\r\npn 1 ;\r\npu;sp 1 ;\r\npa 100, 2", "ends inside the \"pa\" command of line 4"},
        BadPlotCase{"EndsInALabel", "in;\r\npn 1 ;\r\npu;sp 1 ;\r\nlbHalf a la", "ends inside the \"lb\" command of line 4"},
        BadPlotCase{"PenNeverParked", "in;\r\npn 1 ;\r\npu;sp 1 ;\r\npu;pa 100, 200;pd;pa 300, 400;\r\n",
                    "cut short: it ends before the pen is parked"},
        BadPlotCase{"FarRight", "in;\r\npn 1 ;\r\npu;sp 1 ;\r\npu;pa%123456,  100;\r\n" + std::string(kPark),
                    "line 4: coordinates far off the page (0 to 10290 by 0 to 7950"},
        BadPlotCase{"FarBelow", "in;\r\npn 1 ;\r\npu;sp 1 ;\r\n\r\npu;pa  100,-9000;\r\n" + std::string(kPark),
                    "line 5: coordinates far off the page"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvo::plotfile
