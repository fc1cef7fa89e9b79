/*
 * Runs the rows of small polygons through rotateRows and sweepScanLines and checks the chords that
 * come back. The builders fill a segment table with a closed ring of rows; sweep turns it, takes
 * the rotated extent and collects one ScanChord per callback. The sweep needs the extent of that
 * same rotation, so one helper does both steps. The last test stops after rotateRows and looks at
 * the extent alone.
 */
#include "map/scan_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "common/angles.h"

namespace korvo::map {
namespace {

std::unique_ptr<SegmentTable> rectangle(float left, float top, float right, float bottom) {
  auto table = std::make_unique<SegmentTable>();
  clearSegments(*table);
  appendRegionRow(*table, {left, top, right, top});
  appendRegionRow(*table, {right, top, right, bottom});
  appendRegionRow(*table, {right, bottom, left, bottom});
  appendRegionRow(*table, {left, bottom, left, top});
  return table;
}

std::vector<ScanChord> sweep(SegmentTable& table, float angleDegrees, float spacingPx) {
  const ScanRotation rotation = scanRotation(angleDegrees * common::kDegreesToRadians);
  const RotatedExtent extent = rotateRows(table, rotation, false);
  std::vector<ScanChord> chords;
  sweepScanLines(table, extent, spacingPx, rotation, [&](const ScanChord& c) { chords.push_back(c); });
  return chords;
}

TEST(ScanLinesTest, GivenAngleZero_WhenSwept_ThenChordsAreVerticalAndSpacedApart) {
  auto table = rectangle(10, 20, 50, 60);
  // The first scan line lies one spacing inside the left side, at 10 + 10 = 20, and 30 and 40
  // follow. The one at 50 only touches the right side, so there are three chords.
  const std::vector<ScanChord> chords = sweep(*table, 0, 10);
  ASSERT_EQ(chords.size(), 3u);
  for (std::size_t i = 0; i < chords.size(); ++i) {
    EXPECT_EQ(chords[i].scanLine, static_cast<int>(i) + 1);
    EXPECT_FLOAT_EQ(chords[i].x1, 20.0f + 10.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(chords[i].x2, chords[i].x1);
    EXPECT_NEAR(chords[i].y1, 20, 1e-3);
    EXPECT_NEAR(chords[i].y2, 60, 1e-3);
  }
}

TEST(ScanLinesTest, GivenAngleNinety_WhenSwept_ThenChordsAreHorizontal) {
  auto table = rectangle(10, 20, 50, 60);
  const std::vector<ScanChord> chords = sweep(*table, 90, 10);
  ASSERT_EQ(chords.size(), 3u);
  for (const ScanChord& c : chords) {
    EXPECT_NEAR(c.y1, c.y2, 1e-3);
    // fmin and fmax leave open which end of the chord comes first.
    EXPECT_NEAR(std::fmin(c.x1, c.x2), 10, 1e-3);
    EXPECT_NEAR(std::fmax(c.x1, c.x2), 50, 1e-3);
  }
}

TEST(ScanLinesTest, GivenAngle45_WhenSwept_ThenChordsRunFromLowerLeftToUpperRight) {
  auto table = rectangle(10, 20, 50, 60);
  const std::vector<ScanChord> chords = sweep(*table, 45, 5);
  ASSERT_FALSE(chords.empty());
  // Rows grow downwards, so a line from lower left to upper right keeps x + y constant.
  for (const ScanChord& c : chords) EXPECT_NEAR(c.x1 + c.y1, c.x2 + c.y2, 1e-2);
}

std::unique_ptr<SegmentTable> polygon(const std::vector<std::pair<float, float>>& points) {
  auto table = std::make_unique<SegmentTable>();
  clearSegments(*table);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto [x1, y1] = points[i];
    // The modulo joins the last point back to the first, so callers list each corner once.
    const auto [x2, y2] = points[(i + 1) % points.size()];
    appendRegionRow(*table, {x1, y1, x2, y2});
  }
  return table;
}

// Rows that end at or before the first scan line take no part in the sweep;
// a row starting on a scan line does not cross it.
TEST(ScanLinesTest, GivenRowsEndingOnOrBeforeTheFirstScanLine_WhenSwept_ThenOnlyRowsReachingPastItGiveChords) {
  struct Case {
    const char* name;
    std::vector<std::pair<float, float>> points;
    float spacingPx;
    std::vector<float> chordColumns;  // one chord per column, from its low to its high crossing
    float lowRow, highRow;            // of the first chord
  };
  // With spacing 10 the diamond's first scan line runs at 20 through two corners, where the left
  // rows end and the right rows start, so only column 30 gives a chord, from 45 to 55. The narrow
  // shape ends at 18, before its first line at 20. With spacing 8 the lines fall at 18, 26 and 34,
  // and 42 is past the corner at 40.
  const Case cases[] = {
      {"VertexOnTheFirstScanLine", {{10, 50}, {20, 40}, {40, 50}, {20, 60}}, 10, {30}, 45, 55},
      {"NarrowerThanTheSpacing", {{10, 50}, {14, 40}, {18, 50}, {14, 60}}, 10, {}, 0, 0},
      {"FirstScanLineJustInside", {{10, 50}, {20, 40}, {40, 50}, {20, 60}}, 8, {18, 26, 34}, 42, 58},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto table = polygon(c.points);
    const std::vector<ScanChord> chords = sweep(*table, 0, c.spacingPx);
    ASSERT_EQ(chords.size(), c.chordColumns.size());
    for (std::size_t i = 0; i < chords.size(); ++i) EXPECT_FLOAT_EQ(chords[i].scanX, c.chordColumns[i]);
    if (chords.empty()) continue;
    EXPECT_NEAR(chords[0].lowY, c.lowRow, 1e-3);
    EXPECT_NEAR(chords[0].highY, c.highRow, 1e-3);
  }
}

TEST(ScanLinesTest, GivenSpacingThatCannotMoveTheScanLine_WhenSwept_ThenTheSweepEnds) {
  auto table = rectangle(100, 20, 300, 60);
  EXPECT_TRUE(sweep(*table, 0, 0).empty());
  auto again = rectangle(100, 20, 300, 60);
  // Floats near 100 lie about 7.6e-6 apart, so adding 1e-6 rounds back to 100 and the scan line
  // would stand still, just as with spacing 0.
  EXPECT_TRUE(sweep(*again, 0, 1e-6f).empty());
}

TEST(ScanLinesTest, GivenSuppressedRowsOrNegativeColumns_WhenRotated_ThenTheyDoNotCountForTheExtent) {
  auto table = rectangle(10, 20, 50, 60);
  appendRegionRow(*table, {-100, -100, -100, -100});
  // One negative column rules out the whole row, so neither its row 0 nor its end at (400, 400)
  // widens the extent.
  appendRegionRow(*table, {-5, 0, 400, 400});
  const RotatedExtent extent = rotateRows(*table, scanRotation(0), false);
  EXPECT_FLOAT_EQ(extent.minX, 10);
  EXPECT_FLOAT_EQ(extent.maxX, 50);
  EXPECT_FLOAT_EQ(extent.minY, 20);
  EXPECT_FLOAT_EQ(extent.maxY, 60);
}

}  // namespace
}  // namespace korvo::map
