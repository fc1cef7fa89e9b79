// Hatch lines and dots in a region's outline: directions, spacing, the
// inside test, the dot count and its bounds.
#include "output/hatch_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "map/draw_test_support.h"
#include "map/segment_drawing.h"
#include "output/dot_density.h"

namespace korvo::output {
namespace {

using map::drawtest::DrawTest;


class HatchFillTest : public DrawTest {
 protected:
  std::vector<map::PlotHatchLine> lines;
  map::PlotSink sink;
  void SetUp() override {
    DrawTest::SetUp();
    sink.penColour = 2;
    // The sink only appends, so a test that fills more than once has to clear lines between the
    // fills.
    sink.hatchLine = [this](const map::PlotHatchLine& line) { lines.push_back(line); };
  }
  // Hatches a rectangle in colour 2, the same as the sink's pen, so that the lines reach the sink
  // as well as the screen.
  int fill(int angle, int spacing, float x1 = 50, float y1 = 50, float x2 = 100, float y2 = 100) {
    map::SegmentTable table = map::rectangleOutline(x1, y1, x2, y2);
    HatchFillOptions options;
    options.plotSink = &sink;
    return hatchFill(session, table, {2, angle, spacing}, options);
  }
};

TEST_F(HatchFillTest, GivenTheFourAnglesWhenFilledThenTheLinesRunTheWayTheAngleSays) {
  struct Case {
    int angle;
    const char* direction;
  };
  const Case cases[] = {{0, "vertical"}, {90, "horizontal"}, {45, "lower left to upper right"},
                        {135, "upper left to lower right"}};
  for (const Case& c : cases) {
    // Without this the lines of the previous angle would be tested against the next direction.
    lines.clear();
    ASSERT_GT(fill(c.angle, 5), 5) << c.direction;
    for (const auto& l : lines) {
      // The sign of dx * dy is the same whichever end comes first, so lines drawn in reverse pass
      // the slanted checks too.
      const float dx = l.x2 - l.x1, dy = l.y2 - l.y1;
      if (c.angle == 0) { EXPECT_NEAR(dx, 0, 0.01) << c.direction; }
      if (c.angle == 90) { EXPECT_NEAR(dy, 0, 0.01) << c.direction; }
      // Screen rows grow downwards: up and to the right is dx > 0 with dy < 0.
      if (c.angle == 45) { EXPECT_LT(dx * dy, 0) << c.direction; }
      if (c.angle == 135) { EXPECT_GT(dx * dy, 0) << c.direction; }
    }
  }
}

TEST_F(HatchFillTest, GivenASpacingWhenFilledThenTheLinesStandThatFarApartAndZigZagOnThePlotter) {
  fill(0, 5);
  ASSERT_GE(lines.size(), 9u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // The step is slightly more than the spacing, 5.0002 for 5.
    EXPECT_NEAR(lines[i].x1 - lines[i - 1].x1, 5.0002, 0.001);
    // Alternate lines run the other way, so the pen starts the next line near the end of the last
    // one.
    EXPECT_NE(lines[i].reversed, lines[i - 1].reversed);
  }
  // Every line spans the square from edge to edge.
  for (const auto& l : lines) EXPECT_NEAR(std::fabs(l.y2 - l.y1), 50, 0.01);
}

TEST_F(HatchFillTest, GivenSpacingZeroWhenFilledThenTheRegionIsSolidInsteadOfEndlessScanLines) {
  // A spacing of 0 taken literally would leave the scan line where it is, and the fill would not
  // end.
  fill(0, 0, 10, 10, 30, 20);
  int lit = 0;
  // Counts only the interior, columns 11 to 29 and rows 11 to 19, which makes 19 * 9 = 171 pixels.
  for (int y = 11; y < 20; ++y) {
    for (int x = 11; x < 30; ++x) lit += pixel(x, y) == 2 ? 1 : 0;
  }
  EXPECT_EQ(lit, 19 * 9);
  // The region is 20 wide, so this bound allows roughly one line per pixel column.
  EXPECT_LT(lines.size(), 25u);
}

TEST_F(HatchFillTest, GivenAFamilyOfColourZeroOrAnotherPenWhenFilledThenNothingIsDrawnOrPlotted) {
  map::SegmentTable table = map::rectangleOutline(50, 50, 100, 100);
  EXPECT_EQ(hatchFill(session, table, {0, 0, 3}, {}), 0);
  EXPECT_EQ(litPixels(), 0);
  // A fresh outline keeps the second fill independent of anything the first one did to the table.
  table = map::rectangleOutline(50, 50, 100, 100);
  HatchFillOptions options;
  options.plotSink = &sink;
  hatchFill(session, table, {3, 0, 3}, options);  // pen 2 is in the plotter
  EXPECT_TRUE(lines.empty());
}

TEST(DotCount, GivenValuesAndADotValueWhenCountedThenHalvesRoundAwayFromZeroOnTheAbsoluteValue) {
  struct Case {
    float value, dotValue;
    int dots;
  };
  // 25 / 10 is 2.5 and gives 3, while 2.49 gives 2 and 0.49 gives 0. The sign of either number is
  // ignored, and a dot value of 0 gives no dots instead of a division by zero.
  const Case cases[] = {{25, 10, 3}, {-25, 10, 3}, {24.9f, 10, 2}, {4.9f, 10, 0}, {5, 10, 1},
                        {100, -10, 10}, {7, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(dotCount(c.value, c.dotValue), c.dots) << c.value << "/" << c.dotValue;
}

class DotTest : public DrawTest {};

TEST_F(DotTest, GivenAnOutlineWhenPointsAreTestedThenOnlyThoseInsideCount) {
  const map::SegmentTable table = map::rectangleOutline(10, 10, 20, 20);
  EXPECT_TRUE(insideOutline(table, 15, 15));
  // The three outside points lie to the right of the square, above it and to its left, so a test
  // that looks at one axis or one side only would fail.
  EXPECT_FALSE(insideOutline(table, 25, 15));
  EXPECT_FALSE(insideOutline(table, 15, 5));
  EXPECT_FALSE(insideOutline(table, 5, 15));
}

TEST_F(DotTest, GivenARegionWhenDotsArePlacedThenAllLieInsideAndTheSequenceRepeatsFromTheSeed) {
  const map::SegmentTable table = map::rectangleOutline(100, 50, 200, 150);
  std::vector<map::PlotDot> dots;
  map::PlotSink sink;
  sink.penColour = 1;
  sink.dot = [&](const map::PlotDot& d) { dots.push_back(d); };
  EXPECT_EQ(placeDots(session, table, 40, {1, 0, &sink}), 40);
  ASSERT_EQ(dots.size(), 40u);
  for (const auto& d : dots) {
    EXPECT_GT(d.x, 100);
    EXPECT_LT(d.x, 200);
    EXPECT_GT(d.y, 50);
    EXPECT_LT(d.y, 150);
    // The same dot must be on the screen: the plotter position, rounded, is the pixel that was
    // lit.
    EXPECT_EQ(pixel(map::roundPixel(d.x), map::roundPixel(d.y)), 1);
  }
  // A new generator starts from the same seed. Its first number gives the x of the first
  // candidate, spread over the outline's width of 100 from its left edge at 100.
  platform::Random fresh;
  const float firstX = 100 + fresh.next() * 100;
  EXPECT_FLOAT_EQ(dots[0].x, firstX);  // the first candidate of the fixed seed lies inside
}

TEST_F(DotTest, GivenARegionWithoutAreaWhenDotsArePlacedThenItGivesUpAfterItsTries) {
  // Top and bottom are both 10, so no candidate can lie inside. Only a limit on the tries ends the
  // search for 2000 dots.
  map::SegmentTable flat = map::rectangleOutline(10, 10, 60, 10);
  EXPECT_EQ(placeDots(session, flat, 2000, {1, 0, nullptr}), 0);
  EXPECT_EQ(litPixels(), 0);
}

}  // namespace
}  // namespace korvo::output
