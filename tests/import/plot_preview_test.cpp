#include <gtest/gtest.h>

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
