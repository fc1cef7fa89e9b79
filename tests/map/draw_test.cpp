/*
 * Puts regions into the fixture's store, draws them with drawRegion and reads the screen back
 * pixel by pixel. The stored point count picks the shape: above 1 is a closed outline, 1 a point,
 * 0 a circle and a negative count an open line. drawRegion takes a store index and an offset, and
 * their sum is the entry used in onScreen and labelPoints. Some tests call buildRegionRows or
 * computeLabelPoint directly to see the rows or the label point behind the picture.
 */
#include "map/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "map/draw_test_support.h"

namespace korvo::map {
namespace {

using drawtest::DrawTest;
using drawtest::addRegion;
using drawtest::kLine;
using drawtest::kOutline;
using drawtest::kSecond;

TEST_F(DrawTest, GivenRegionHalfOffTheRightEdge_WhenDrawn_ThenBorderRunsDownColumn319AndFlagIsClear) {
  addRegion(store, 4, {300, 50, 340, 50, 340, 100, 300, 100});
  // Index 0 plus offset 7 gives entry 7. It starts as true so that the test can see it being
  // cleared.
  session.map.tables.onScreen[7] = true;
  drawRegion(session, 0, 7);
  EXPECT_FALSE(session.map.tables.onScreen[7]);
  // Rows 50 and 100 are left out because the region's own top and bottom sides reach the border
  // there.
  for (int row = 51; row < 100; row += 7) EXPECT_EQ(pixel(319, row), kSecond) << row;
  EXPECT_EQ(pixel(310, 50), kOutline);
  EXPECT_EQ(pixel(300, 75), kOutline);
  EXPECT_EQ(pixel(310, 75), 0);
}

TEST_F(DrawTest, GivenRegionWhollyInside_WhenDrawn_ThenFlagIsSetAndOutlineClosesToPointZero) {
  addRegion(store, 3, {10, 10, 60, 10, 10, 60});
  drawRegion(session, 0, 0);
  EXPECT_TRUE(session.map.tables.onScreen[0]);
  EXPECT_EQ(pixel(35, 10), kOutline);
  EXPECT_EQ(pixel(35, 35), kOutline);  // the closing row back to point 0 runs along the diagonal
  // The row from the last point (10, 60) back to point 0 at (10, 10) runs along column 10, so this
  // pixel shows that the outline is closed.
  EXPECT_EQ(pixel(10, 35), kOutline);
}

TEST_F(DrawTest, GivenRegionWhollyOffTheScreen_WhenDrawn_ThenNothingIsDrawnAndFlagIsCleared) {
  addRegion(store, 3, {-50, 10, -20, 10, -20, 60});
  addRegion(store, 3, {10, 250, 60, 250, 10, 300});
  // Both flags start as true, so a draw that returned without touching them would fail.
  session.map.tables.onScreen[0] = session.map.tables.onScreen[1] = true;
  drawRegion(session, 0, 0);
  drawRegion(session, 1, 0);
  EXPECT_FALSE(session.map.tables.onScreen[0]);
  EXPECT_FALSE(session.map.tables.onScreen[1]);
  EXPECT_EQ(litPixels(), 0);
}

// Point 0, ring 1 back to point 0, then ring 2 (closed on its own first
// point) and back to point 0: the joins to and from point 0 are not drawn.
TEST_F(DrawTest, GivenOutlineWithTwoRings_WhenDrawn_ThenBothRingsAreDrawnAndNoConnectingLine) {
  addRegion(store, 11, {50, 50, 100, 50, 100, 100, 50, 100, 50, 50,
                        150, 150, 200, 150, 200, 190, 150, 190, 150, 150, 50, 50});
  drawRegion(session, 0, 0);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{75, 50}, {100, 75}, {75, 100}, {50, 75}}) {
    EXPECT_EQ(pixel(x, y), kOutline) << "ring 1 at " << x << "," << y;
  }
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{175, 150}, {200, 170}, {175, 190}, {150, 170}}) {
    EXPECT_EQ(pixel(x, y), kOutline) << "ring 2 at " << x << "," << y;
  }
  // Both pixels lie on the straight line from (50, 50) to (150, 150), where a join between the
  // rings would show.
  EXPECT_EQ(pixel(75, 75), 0);
  EXPECT_EQ(pixel(125, 125), 0);
}

TEST_F(DrawTest, GivenOpenLine_WhenDrawn_ThenItIsNotClosedAndUsesTheLineColour) {
  addRegion(store, -3, {10, 10, 100, 10, 100, 100});
  drawRegion(session, 0, 0);
  EXPECT_EQ(pixel(50, 10), kLine);
  EXPECT_EQ(pixel(100, 50), kLine);
  // A closing row from (100, 100) back to (10, 10) would pass through this pixel.
  EXPECT_EQ(pixel(55, 55), 0);
}

TEST_F(DrawTest, GivenOpenLineAcrossTheEdge_WhenDrawn_ThenItIsClippedWithoutBorder) {
  addRegion(store, -2, {300, 100, 400, 100});
  drawRegion(session, 0, 0);
  EXPECT_EQ(pixel(319, 100), kLine);
  // A closed outline cut by the right edge gets border pixels in column 319; an open line must
  // leave that column blank away from its own row.
  EXPECT_EQ(pixel(319, 50), 0);
  EXPECT_FALSE(session.map.tables.onScreen[0]);
}

TEST_F(DrawTest, GivenOpenLineWithLineColourZero_WhenDrawn_ThenNothingIsDrawnAndNoLabelPoint) {
  session.map.colours.lineColour = 0;
  addRegion(store, -3, {10, 10, 100, 10, 100, 100});
  // A label point left from earlier has to be reset to (0, 0), the value that stands for no label.
  session.map.tables.labelPoints[0] = {55, 10};
  drawRegion(session, 0, 0);
  EXPECT_EQ(litPixels(), 0);
  EXPECT_EQ(session.map.tables.labelPoints[0].x, 0);
  EXPECT_EQ(session.map.tables.labelPoints[0].y, 0);
  const LabelPoint label = computeLabelPoint(session, 0, 0, 1);
  EXPECT_EQ(label.x, 0);
  EXPECT_EQ(label.y, 0);
}

TEST_F(DrawTest, GivenPointRegion_WhenDrawn_ThenA3x3SquareOutlineIsDrawnInThePointColour) {
  session.map.colours.pointColour = 3;
  addRegion(store, 1, {100, 100});
  drawRegion(session, 0, 0);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      // The eight pixels around the centre are lit and the centre stays blank; the count below
      // rules out stray pixels elsewhere.
      EXPECT_EQ(pixel(100 + dx, 100 + dy), dx == 0 && dy == 0 ? 0 : 3) << dx << "," << dy;
    }
  }
  EXPECT_EQ(litPixels(), 8);
}

TEST_F(DrawTest, GivenColourZeroForPointsAndCircles_WhenDrawn_ThenNothingIsDrawn) {
  session.map.colours.pointColour = 0;
  session.map.colours.circleColour = 0;
  addRegion(store, 1, {100, 100});
  addRegion(store, 0, {50, 50, 10, 10});
  drawRegion(session, 0, 0);
  drawRegion(session, 1, 0);
  EXPECT_EQ(litPixels(), 0);
  EXPECT_TRUE(session.map.tables.onScreen[0]);  // in the window all the same
}

// Only open lines, points and circles are switched off by a colour of 0: an
// outline's border rows keep the second colour and its label point is found.
TEST_F(DrawTest, GivenOutlineColourZero_WhenDrawnAcrossTheEdge_ThenBorderRowsStillDrawnAndLabelPointKept) {
  session.map.colours.outlineColour = 0;
  addRegion(store, 4, {300, 50, 340, 50, 340, 100, 300, 100});
  session.map.tables.labelPoints[0] = {310, 75};
  drawRegion(session, 0, 0);
  for (int row = 51; row < 100; row += 7) EXPECT_EQ(pixel(319, row), kSecond) << row;
  EXPECT_EQ(pixel(310, 50), 0);
  EXPECT_EQ(pixel(300, 75), 0);
  EXPECT_EQ(session.map.tables.labelPoints[0].x, 310);
  // The part on the screen spans columns 300 to 319 and rows 50 to 100, so its middle is near
  // (309.5, 75).
  const LabelPoint label = computeLabelPoint(session, 0, 0, 1);
  EXPECT_NEAR(label.x, 310, 1);
  EXPECT_NEAR(label.y, 75, 1);
}

// D1 = D2 = 1 degree on a window 10 degrees wide: 2 x 1 x 319 / 10 pixels.
TEST_F(DrawTest, GivenCircleOfOneDegreeOnAWindowTenDegreesWide_WhenDrawn_ThenItIs63Point8PixelsWide) {
  ViewWindow& w = session.map.window;
  w.width = 10;
  w.xScale = 319.0f / 10;
  w.height = 10;
  w.yScale = 199.0f / 10;
  addRegion(store, 0, {5, 5, 1, 1});
  auto table = std::make_unique<SegmentTable>();
  const ScreenBox box = buildRegionRows(store, w, 0, *table);
  EXPECT_NEAR(box.maxColumn - box.minColumn, 63.8f, 0.05f);  // point 44.5 would be the leftmost
  EXPECT_EQ(table->rowCount, 90);

  drawRegion(session, 0, 0);
  // Both start outside the screen on the far side, so a blank screen fails the two checks below.
  int leftmost = 320, rightmost = -1;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (pixel(x, y) == 0) continue;
      leftmost = std::min(leftmost, x);
      rightmost = std::max(rightmost, x);
    }
  }
  EXPECT_EQ(leftmost, 128);   // 159.5 - 31.9, rounded
  EXPECT_EQ(rightmost, 191);  // 159.5 + 31.9, rounded
  EXPECT_EQ(pixel(191, 100), kLine);
}

// The lake of the sample as the map screen shows it: centre at column 198.44,
// row 78.85, half-axes 8.29 and 6.53 pixels. Rounding to whole pixels gives it
// a 4-pixel cap at the top and a 9-pixel flat at the bottom, which looks like
// a bump; every pixel still lies on the ellipse as closely as pixels can.
TEST_F(DrawTest, GivenTheSampleLakeCircle_WhenDrawn_ThenEveryPixelLiesOnTheEllipseWithinHalfAPixelDiagonal) {
  const double cx = 198.4425, cy = 78.8491, rx = 8.2905, ry = 6.5348;
  // The fixture's window maps one unit to one pixel, so the centre and half-axes can be stored as
  // pixel values.
  addRegion(store, 0, {static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(rx), static_cast<float>(ry)});
  drawRegion(session, 0, 0);
  std::vector<std::pair<double, double>> ellipse;
  // 720 steps of half a degree put neighbouring samples less than 0.08 pixels apart, close enough
  // for the nearest sample to serve as the distance to the curve.
  for (int i = 0; i < 720; ++i) {
    const double t = i * 3.14159265358979 / 360;
    ellipse.emplace_back(cx + rx * std::cos(t), cy + ry * std::sin(t));
  }
  auto distanceToEllipse = [&](double x, double y) {
    double nearest = 1e9;
    for (const auto& [ex, ey] : ellipse) nearest = std::min(nearest, std::hypot(x - ex, y - ey));
    return nearest;
  };
  std::vector<std::pair<int, int>> lit;
  for (int y = 60; y < 100; ++y) {
    for (int x = 180; x < 220; ++x) {
      if (pixel(x, y) == 0) continue;
      lit.emplace_back(x, y);
      // Half a pixel diagonal is sqrt(0.5), about 0.707, the farthest a point can lie from the
      // centre of the pixel it rounds to.
      EXPECT_LE(distanceToEllipse(x, y), 0.71) << x << "," << y;
    }
  }
  // Closed: every point of the ellipse has a lit pixel next to it.
  for (const auto& [ex, ey] : ellipse) {
    double nearest = 1e9;
    for (const auto& [x, y] : lit) nearest = std::min(nearest, std::hypot(x - ex, y - ey));
    ASSERT_LE(nearest, 0.75) << ex << "," << ey;
  }
  // The extreme rows of the ellipse are 78.85 - 6.53 = 72.31 and 78.85 + 6.53 = 85.38, which round
  // to 72 and 85.
  int topRow = 0, bottomRow = 0;
  for (const auto& [x, y] : lit) {
    topRow += y == 72 ? 1 : 0;
    bottomRow += y == 85 ? 1 : 0;
  }
  EXPECT_EQ(topRow, 4);
  EXPECT_EQ(bottomRow, 9);
}

TEST_F(DrawTest, GivenRegionIndexOutsideTheStore_WhenDrawn_ThenNothingHappens) {
  addRegion(store, 3, {10, 10, 60, 10, 10, 60});
  session.map.tables.onScreen[4999] = true;
  // Only index 0 exists. Index 1 with offset 4998 would land on entry 4999, which is set
  // beforehand to catch a write.
  drawRegion(session, 1, 4998);
  drawRegion(session, -1, 0);
  EXPECT_TRUE(session.map.tables.onScreen[4999]);
  EXPECT_EQ(litPixels(), 0);
}

TEST_F(DrawTest, GivenGlobalNumberPastTheTables_WhenDrawn_ThenTheRegionIsDrawnAndNoTableIsTouched) {
  addRegion(store, 3, {10, 10, 60, 10, 10, 60});
  // The offset alone is already past the last table entry, but store index 0 is valid, so the
  // drawing still takes place.
  drawRegion(session, 0, kMaxRegions);
  EXPECT_EQ(pixel(35, 10), kOutline);
}

TEST_F(DrawTest, GivenOpenLineLongerThanTheTable_WhenDrawn_ThenOnlyTheRowsThatFitAreBuilt) {
  std::vector<float> slots;
  // The points fill columns 0 to 299 of ten rows. Point 1050 lies at (150, 3) and point 1650 at
  // (150, 5), so with the table full after kRegionRows rows the first is lit and the second is
  // not.
  for (int i = 0; i < 3000; ++i) {
    slots.push_back(static_cast<float>(i % 300));
    slots.push_back(static_cast<float>(i / 300));
  }
  addRegion(store, -3000, slots);
  auto table = std::make_unique<SegmentTable>();
  buildRegionRows(store, session.map.window, 0, *table);
  EXPECT_EQ(table->rowCount, kRegionRows);
  drawRegion(session, 0, 0);
  EXPECT_EQ(pixel(150, 3), kLine);
  EXPECT_EQ(pixel(150, 5), 0);
}

TEST_F(DrawTest, GivenRegionWhosePointsRunPastTheSlots_WhenBuilt_ThenOnlyTheStoredSlotsAreRead) {
  store.regionCount = 1;
  store.regions[0].pointCount = 1000;
  // Seven slots hold three whole x, y pairs and one odd value. Three points of an outline give
  // three rows, the closing one included.
  store.regions[0].firstSlot = kCoordinateSlots - 7;  // three points fit
  auto table = std::make_unique<SegmentTable>();
  buildRegionRows(store, session.map.window, 0, *table);
  EXPECT_EQ(table->rowCount, 3);
}

}  // namespace
}  // namespace korvo::map
