/*
 * Checks how rows of line segments become pixels. Tests fill a segment table with region rows,
 * then border rows, and drawSegments draws them in two colours after rounding their ends to whole
 * pixels. With one bank the colour passes through the screen colour table; with a second bank its
 * bits are split between the banks. A longer test compares the result with a reference screen on
 * which each row is drawn whole.
 */
#include "map/segment_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "map/draw_test_support.h"

namespace korvo::map {
namespace {

using drawtest::DrawTest;
using drawtest::kOutline;
using drawtest::kSecond;
using drawtest::setLayoutWord;

struct RoundCase {
  const char* name;
  float value;
  int pixel;
};

class RoundPixelTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundPixelTest, GivenCoordinate_WhenRounded_ThenHalvesGoAwayFromZero) {
  EXPECT_EQ(roundPixel(GetParam().value), GetParam().pixel);
}

// 0.49999997 is the largest real below one half. Adding 0.5 to it in single precision gives
// exactly 1, so rounding by adding a half and cutting would wrongly give 1. NaN has a fixed result
// too, because converting it straight to an integer is undefined in C++.
INSTANTIATE_TEST_SUITE_P(Coordinates, RoundPixelTest,
                         ::testing::Values(RoundCase{"HalfUp", 10.5f, 11}, RoundCase{"BelowHalf", 10.49f, 10},
                                           RoundCase{"MinusHalf", -0.5f, -1}, RoundCase{"NegativeBelowHalf", -1.49f, -1},
                                           RoundCase{"PastTheLastRow", 199.5f, 200}, RoundCase{"Zero", 0.0f, 0},
                                           RoundCase{"HugeClampedHigh", 1e30f, 32767},
                                           RoundCase{"HugeClampedLow", -1e30f, -32768},
                                           RoundCase{"JustBelowHalf", 0.49999997f, 0},
                                           RoundCase{"MinusZero", -0.0f, 0},
                                           RoundCase{"NotANumber", std::nanf(""), -32768}),
                         [](const ::testing::TestParamInfo<RoundCase>& info) { return info.param.name; });

// Gives each test an empty segment table on top of the display and session that DrawTest sets up,
// so the base SetUp has to run as well.
class SegmentDrawingTest : public DrawTest {
 protected:
  std::unique_ptr<SegmentTable> table = std::make_unique<SegmentTable>();

  void SetUp() override {
    DrawTest::SetUp();
    clearSegments(*table);
  }
};

TEST_F(SegmentDrawingTest, GivenFractionalEnds_WhenDrawn_ThenEndsAreRoundedToWholePixels) {
  appendRegionRow(*table, {10.5f, 20.5f, 30.49f, 20.5f});
  drawSegments(session, *table, 3, 0);
  // The ends round to (11, 21) and (30, 21), both included, so columns 10 and 31 stay dark, and so
  // does row 20.
  EXPECT_EQ(pixel(10, 21), 0);
  EXPECT_EQ(pixel(11, 21), 3);
  EXPECT_EQ(pixel(30, 21), 3);
  EXPECT_EQ(pixel(31, 21), 0);
  EXPECT_EQ(pixel(20, 20), 0);
}

TEST_F(SegmentDrawingTest, GivenPlainCard_WhenDrawn_ThenTheScreenColourTableGivesThePixel) {
  // Table entries are two bytes wide, so the entry for colour 5 lies 10 bytes in.
  setLayoutWord(session, shell::layout::kScreenColours + 2 * 5, 2);
  appendRegionRow(*table, {10, 10, 20, 10});
  drawSegments(session, *table, 5, 0);
  EXPECT_EQ(pixel(15, 10), 2);
}

TEST_F(SegmentDrawingTest, GivenRegionAndBorderRows_WhenDrawn_ThenBorderRowsTakeTheSecondColour) {
  appendRegionRow(*table, {10, 10, 20, 10});
  appendRegionRow(*table, {40, 40, 60, 60});
  suppress(table->rows[1]);
  appendBorderRow(*table, {10, 30, 20, 30});
  drawSegments(session, *table, 1, 2);
  EXPECT_EQ(pixel(15, 10), 1);
  EXPECT_EQ(pixel(15, 30), 2);
  // Columns 10 to 20 make 11 pixels in each of the two visible rows. The suppressed diagonal would
  // have added 21 more.
  EXPECT_EQ(litPixels(), 22);  // the suppressed row draws nothing
}

TEST_F(SegmentDrawingTest, GivenColourZeroOrPastTheTables_WhenDrawn_ThenNothingIsDrawn) {
  appendRegionRow(*table, {10, 10, 20, 10});
  appendBorderRow(*table, {10, 30, 20, 30});
  drawSegments(session, *table, 0, 0);
  // Neither 17 nor -1 has an entry in the colour tables, so such a colour must be turned down
  // before it is used as an index.
  drawSegments(session, *table, 17, -1);
  drawColourLine(session, 10, 50, 20, 50, 0);
  EXPECT_EQ(litPixels(), 0);
}

// Chains of rows that stay on one pixel or step off it at the edges of the
// rounding (halves, column 0, negative and clamped values, NaN), change
// colour on the same pixel, or pass a suppressed row: drawing skips rows it
// can tell draw nothing, and must leave the screen as drawing every row whole
// between its rounded ends does.
TEST_F(SegmentDrawingTest, GivenChainsAtTheEdgesOfRounding_WhenDrawn_ThenTheScreenIsThatOfEveryRowDrawnWhole) {
  const float nan = std::nanf("");
  struct Case {
    const char* name;
    std::vector<std::pair<float, float>> points;  // row k from point k to point k + 1
    int firstBorderRow;                           // rows from here on are border rows
    int suppressedRow;                            // -1 for none
  };
  // A first border row of 9 lies past the end of these short chains, so their rows are all region
  // rows. In the colour change case rows 2 and 3 are border rows on the pixel (40, 40) that rows 0
  // and 1 have already lit. Skipping them because the pixel has not moved would leave the first
  // colour there.
  const Case cases[] = {
      {"HalvesAroundOnePixel", {{10.5f, 20.5f}, {11.49f, 21.2f}, {10.5f, 20.5f}, {11.4999f, 21.49999f}, {11.5f, 21}}, 9, -1},
      {"AroundColumnZero", {{0.2f, 5}, {-0.2f, 5}, {0.49999997f, 5.3f}, {-0.5f, 5}, {0.5f, 5}, {-0.0f, 5}}, 9, -1},
      {"HalfOffColumnZeroThenAway", {{0.2f, 50}, {0.3f, 50}, {-0.5f, 50}, {10, 45}}, 9, -1},
      {"NegativeAndClamped", {{-3.5f, 10}, {-3.4f, 10}, {1e30f, 10}, {32766.4f, 10}, {32766.6f, 10}, {5, 10}}, 9, -1},
      {"NotANumber", {{5, 5}, {nan, 5}, {5.2f, 5.1f}, {5.3f, nan}, {5.1f, 4.9f}}, 9, -1},
      {"ColourChangeOnOnePixel", {{40, 40}, {40.2f, 40.1f}, {40.3f, 39.8f}, {39.7f, 40.4f}, {40.1f, 40}}, 2, -1},
      {"PastTheBottomRight", {{318.6f, 198.6f}, {319.4f, 199.4f}, {319.5f, 199.5f}, {319.2f, 199.1f}}, 9, -1},
      {"SuppressedOnOnePixel", {{60, 60}, {60.2f, 60.2f}, {60.3f, 60.1f}, {60.1f, 60.3f}, {61.2f, 60}}, 9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole of bank B is compared below, so each case has to start from a blank screen like
    // the new display that holds the expected picture.
    platform::setMode(display, platform::VideoMode::Graphics);
    auto expected = std::make_unique<platform::Display>();
    clearSegments(*table);
    // Neighbouring rows share a point, so five points give four rows, each starting where the one
    // before it ended.
    for (std::size_t k = 0; k + 1 < c.points.size(); ++k) {
      SegmentRow row{c.points[k].first, c.points[k].second, c.points[k + 1].first, c.points[k + 1].second};
      const bool border = static_cast<int>(k) >= c.firstBorderRow;
      // The row is suppressed before it is appended, since the table and the reference drawing
      // below both work from this row.
      if (static_cast<int>(k) == c.suppressedRow) suppress(row);
      if (border) {
        appendBorderRow(*table, row);
      } else {
        appendRegionRow(*table, row);
      }
      if (isSuppressed(row)) continue;
      // The reference takes no shortcuts: a row that starts and ends on one pixel is still drawn,
      // in order, so the last colour on a pixel wins.
      platform::drawLine(*expected, roundPixel(row.x1), roundPixel(row.y1), roundPixel(row.x2), roundPixel(row.y2),
                         border ? kSecond : kOutline);
    }
    drawSegments(session, *table, kOutline, kSecond);
    EXPECT_EQ(display.bankB, expected->bankB);
  }
}

TEST_F(SegmentDrawingTest, GivenSecondBank_WhenDrawn_ThenEachBankGetsItsOwnTableAndBankBIsSelectedAfter) {
  withSecondBank();
  setLayoutWord(session, shell::layout::kScreenColours + 2 * 6, 3);  // not used with the second bank
  appendRegionRow(*table, {10, 10, 20, 10});
  // The low two bits of a colour go to bank B and the next two to bank A: 6 is 1 x 4 + 2.
  drawSegments(session, *table, 6, 0);  // bank B bits 2, bank A bits 1
  // Bank B must be the selected one again afterwards, or later drawing that does not choose a bank
  // would land in bank A.
  EXPECT_FALSE(display.cpuSeesSecondBank);
  // The table entry set above would have made this pixel 3.
  EXPECT_EQ(pixel(15, 10), 2);
  EXPECT_EQ(pixelInBankA(15, 10), 1);
}

TEST_F(SegmentDrawingTest, GivenSecondBank_WhenDrawnOverAnotherColour_ThenBothBanksTakeTheNewColour) {
  withSecondBank();
  appendRegionRow(*table, {10, 10, 20, 10});
  drawSegments(session, *table, 7, 0);  // A 1, B 3
  // Bank A's share of colour 3 is 0, yet it has to be drawn: skipping it would leave the 1 from
  // colour 7 in place. Only a colour that is 0 as a whole draws nothing.
  drawSegments(session, *table, 3, 0);  // A 0, B 3
  EXPECT_EQ(pixel(15, 10), 3);
  EXPECT_EQ(pixelInBankA(15, 10), 0);
}

TEST_F(SegmentDrawingTest, GivenSecondBank_WhenOneLineIsDrawnInAColour_ThenBothBanksAreDrawn) {
  withSecondBank();
  // 9 is 2 x 4 + 1, and the left end 30.4 rounds to column 30.
  drawColourLine(session, 30.4f, 40, 50, 40, 9);  // A 2, B 1
  EXPECT_EQ(pixel(30, 40), 1);
  EXPECT_EQ(pixelInBankA(30, 40), 2);
  EXPECT_EQ(pixelInBankA(50, 40), 2);
  EXPECT_FALSE(display.cpuSeesSecondBank);
}

}  // namespace
}  // namespace korvo::map
