/*
 * Checks where computeLabelPoint puts the label for each kind of region: the left edge of a
 * circle, the middle of one segment of an open line, a weighed middle for larger outlines and a
 * spot above a point. The point is returned and also stored in the session's labelPoints, and (0,
 * 0) stands for no label. The fixture tests go through a region in the store, while the
 * LabelPointRowsTest cases hand finished rows to labelPointOfRows without a session.
 */
#include "map/label_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "map/draw.h"
#include "map/draw_test_support.h"

namespace korvo::map {
namespace {

using drawtest::DrawTest;
using drawtest::addRegion;

class LabelPointTest : public DrawTest {
 protected:
  // The offset is 0, so the region index is also the entry in labelPoints.
  LabelPoint labelOf(int regionIndex, int labelSize = 1) { return computeLabelPoint(session, regionIndex, 0, labelSize); }
};

TEST_F(LabelPointTest, GivenCircle_WhenLabelled_ThenPointLiesOnItsLeftEdgeAtTheCentresRow) {
  ViewWindow& w = session.map.window;
  w.xScale = 319.0f / 10;
  w.yScale = 20;
  addRegion(store, 0, {5, 5, 1, 1});  // centre at column 159.5, row 100; 31.9 pixels wide each side
  const LabelPoint label = labelOf(0);
  EXPECT_NEAR(label.x, 159.5f - 31.9f, 1.0f);
  EXPECT_EQ(label.y, 100);
}

TEST_F(LabelPointTest, GivenOpenLine_WhenLabelled_ThenPointIsTheMiddleOfSegmentNumberHalfTheSegments) {
  addRegion(store, -5, {10, 10, 20, 10, 30, 10, 40, 10, 50, 10});  // four segments: the middle of the second
  const LabelPoint label = labelOf(0);
  EXPECT_EQ(label.x, 25);
  EXPECT_EQ(label.y, 10);
}

TEST_F(LabelPointTest, GivenOpenLineOfOneSegment_WhenLabelled_ThenPointIsItsMiddle) {
  addRegion(store, -2, {10, 11, 20, 14});
  const LabelPoint label = labelOf(0);
  // The columns add up to 30 and half of that is 15; the rows add up to 25, and the halving drops
  // the fraction.
  EXPECT_EQ(label.x, 15);
  EXPECT_EQ(label.y, 12);  // round(25) / 2
}

TEST_F(LabelPointTest, GivenOutlineOfTwoSegments_WhenLabelled_ThenPointIsTheMiddleOfTheFirst) {
  // A positive count closes the shape, so two points give a row out and a row back along the same
  // line. The first runs from (100, 40) to (140, 80).
  addRegion(store, 2, {100, 40, 140, 80});
  const LabelPoint label = labelOf(0);
  EXPECT_EQ(label.x, 120);
  EXPECT_EQ(label.y, 60);
}

TEST_F(LabelPointTest, GivenRectangle_WhenLabelled_ThenPointIsNearItsCentre) {
  addRegion(store, 4, {100, 50, 200, 50, 200, 150, 100, 150});
  const LabelPoint label = labelOf(0);
  // The last scan line meets the slightly turned right side part way down,
  // which pulls the point a little to the right and down.
  EXPECT_NEAR(label.x, 150, 4);
  EXPECT_NEAR(label.y, 100, 3);
  EXPECT_EQ(session.map.tables.labelPoints[0].x, label.x);
  EXPECT_EQ(session.map.tables.labelPoints[0].y, label.y);
}

TEST_F(LabelPointTest, GivenLShapedRegion_WhenLabelled_ThenPointLeansTowardsTheLargerPart) {
  // A tall bar at the left (rows 20 to 180) and a low foot to the right (rows 150 to 180).
  addRegion(store, 6, {20, 20, 60, 20, 60, 150, 260, 150, 260, 180, 20, 180});
  const LabelPoint label = labelOf(0);
  // The box around the region has its middle at (140, 100). The bar pulls the point to the left of
  // it and the foot pulls it down.
  EXPECT_LT(label.x, 140);
  EXPECT_GT(label.y, 100);
}

TEST_F(LabelPointTest, GivenRegionHalfOffTheScreen_WhenLabelled_ThenPointLiesInItsVisiblePart) {
  addRegion(store, 4, {300, 50, 340, 50, 340, 100, 300, 100});
  const LabelPoint label = labelOf(0);
  // Columns 300 to 319 are visible and their middle is 309.5; the middle of the whole region would
  // be 320.
  EXPECT_NEAR(label.x, 309.5f, 1.5f);
  EXPECT_NEAR(label.y, 75, 1);
}

TEST_F(LabelPointTest, GivenRegionOffTheScreen_WhenLabelled_ThenItHasNoLabelPoint) {
  addRegion(store, 4, {400, 50, 440, 50, 440, 100, 400, 100});
  // An old entry shows that the result is overwritten and not just left alone.
  session.map.tables.labelPoints[0] = {12, 34};
  const LabelPoint label = labelOf(0);
  EXPECT_EQ(label.x, 0);
  EXPECT_EQ(label.y, 0);
  EXPECT_EQ(session.map.tables.labelPoints[0].x, 0);
}

struct PointLabelCase {
  const char* name;
  int labelSize;
  int rowsAbove;  // character height + 2
};

class PointLabelTest : public LabelPointTest, public ::testing::WithParamInterface<PointLabelCase> {};

TEST_P(PointLabelTest, GivenPointRegion_WhenLabelled_ThenLabelGoesAboveBySizeHeightPlusTwo) {
  addRegion(store, 1, {100, 100});
  const LabelPoint label = labelOf(0, GetParam().labelSize);
  EXPECT_EQ(label.x, 100);
  // For the medium size this is 100 - 9 = 91.
  EXPECT_EQ(label.y, 100 - GetParam().rowsAbove);
}

INSTANTIATE_TEST_SUITE_P(LabelSizes, PointLabelTest,
                         ::testing::Values(PointLabelCase{"Small", 0, 5}, PointLabelCase{"Medium", 1, 9},
                                           PointLabelCase{"Large", 2, 17}),
                         [](const ::testing::TestParamInfo<PointLabelCase>& info) { return info.param.name; });

TEST_F(LabelPointTest, GivenPointNearTheTopRow_WhenLabelled_ThenLabelStopsAtRowZero) {
  addRegion(store, 1, {100, 4});
  // The large label would go 17 rows up, to 4 - 17 = -13, so the row is held at 0.
  const LabelPoint label = labelOf(0, 2);
  EXPECT_EQ(label.x, 100);
  EXPECT_EQ(label.y, 0);
}

// A parallelogram whose sides run along the label scan lines (turned by 0.001
// radian), so that every scan line crosses it from its top to its bottom.
std::unique_ptr<SegmentTable> scanAlignedParallelogram(float top, float bottom) {
  const float c = std::cos(0.001f), s = std::sin(0.001f);
  // Solves rotatedX = x * c + row * s for x, so that a corner lands on the wanted column once the
  // rows are turned. For row 170 and rotated column 100 that is about 99.83.
  const auto columnAt = [&](float rotatedX, float row) { return (rotatedX - row * s) / c; };
  auto table = std::make_unique<SegmentTable>();
  clearSegments(*table);
  const float corners[4][2] = {{columnAt(100, top), top}, {columnAt(200, top), top},
                               {columnAt(200, bottom), bottom}, {columnAt(100, bottom), bottom}};
  for (int k = 0; k < 4; ++k) {
    appendRegionRow(*table, {corners[k][0], corners[k][1], corners[(k + 1) % 4][0], corners[(k + 1) % 4][1]});
  }
  return table;
}

TEST(LabelPointRowsTest, GivenChordsOf150Pixels_WhenLabelled_ThenTheyAreWeighed) {
  auto table = scanAlignedParallelogram(20, 170);
  // The chords run from row 20 to row 170, so their middles lie at row 95. The columns 100 + 100 *
  // k / 6 for k = 1 to 6 average 158.3.
  const LabelPoint label = labelPointOfRows(*table, {RegionKind::Outline, 1, 2, true}, 1);
  EXPECT_NEAR(label.x, 158, 1);  // scan lines at 1/6 .. 6/6 of the width
  EXPECT_EQ(label.y, 95);
}

TEST(LabelPointRowsTest, GivenOnlyChordsLongerThan200Pixels_WhenLabelled_ThenNoLabelPoint) {
  // Each chord would be about 400 pixels long, from row -100 to row 300, so none is left to weigh.
  auto table = scanAlignedParallelogram(-100, 300);
  const LabelPoint label = labelPointOfRows(*table, {RegionKind::Outline, 1, 2, true}, 1);
  EXPECT_EQ(label.x, 0);
  EXPECT_EQ(label.y, 0);
}

}  // namespace
}  // namespace korvo::map
