#include "map/segment_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "map/draw_test_support.h"

namespace korvo::map {
namespace {

using drawtest::DrawTest;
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
  EXPECT_EQ(pixel(10, 21), 0);
  EXPECT_EQ(pixel(11, 21), 3);
  EXPECT_EQ(pixel(30, 21), 3);
  EXPECT_EQ(pixel(31, 21), 0);
  EXPECT_EQ(pixel(20, 20), 0);
}

TEST_F(SegmentDrawingTest, GivenPlainCard_WhenDrawn_ThenTheScreenColourTableGivesThePixel) {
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
  EXPECT_EQ(litPixels(), 22);  // the suppressed row draws nothing
}

TEST_F(SegmentDrawingTest, GivenColourZeroOrPastTheTables_WhenDrawn_ThenNothingIsDrawn) {
  appendRegionRow(*table, {10, 10, 20, 10});
  appendBorderRow(*table, {10, 30, 20, 30});
  drawSegments(session, *table, 0, 0);
  drawSegments(session, *table, 17, -1);
  drawColourLine(session, 10, 50, 20, 50, 0);
  EXPECT_EQ(litPixels(), 0);
}

TEST_F(SegmentDrawingTest, GivenSecondBank_WhenDrawn_ThenEachBankGetsItsOwnTableAndBankBIsSelectedAfter) {
  withSecondBank();
  setLayoutWord(session, shell::layout::kScreenColours + 2 * 6, 3);  // not used with the second bank
  appendRegionRow(*table, {10, 10, 20, 10});
  drawSegments(session, *table, 6, 0);  // bank B bits 2, bank A bits 1
  EXPECT_FALSE(display.cpuSeesSecondBank);
  EXPECT_EQ(pixel(15, 10), 2);
  EXPECT_EQ(pixelInBankA(15, 10), 1);
}

TEST_F(SegmentDrawingTest, GivenSecondBank_WhenDrawnOverAnotherColour_ThenBothBanksTakeTheNewColour) {
  withSecondBank();
  appendRegionRow(*table, {10, 10, 20, 10});
  drawSegments(session, *table, 7, 0);  // A 1, B 3
  drawSegments(session, *table, 3, 0);  // A 0, B 3
  EXPECT_EQ(pixel(15, 10), 3);
  EXPECT_EQ(pixelInBankA(15, 10), 0);
}

TEST_F(SegmentDrawingTest, GivenSecondBank_WhenOneLineIsDrawnInAColour_ThenBothBanksAreDrawn) {
  withSecondBank();
  drawColourLine(session, 30.4f, 40, 50, 40, 9);  // A 2, B 1
  EXPECT_EQ(pixel(30, 40), 1);
  EXPECT_EQ(pixelInBankA(30, 40), 2);
  EXPECT_EQ(pixelInBankA(50, 40), 2);
  EXPECT_FALSE(display.cpuSeesSecondBank);
}

}  // namespace
}  // namespace korvo::map
