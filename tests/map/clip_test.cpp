#include "map/clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

#include "map/draw_test_support.h"
#include "map/region_geometry.h"

namespace korvo::map {
namespace {

struct Point {
  float x, y;
};

bool near(const SegmentRow& a, const SegmentRow& b) {
  const float tolerance = 0.01f;
  return std::fabs(a.x1 - b.x1) < tolerance && std::fabs(a.y1 - b.y1) < tolerance &&
         std::fabs(a.x2 - b.x2) < tolerance && std::fabs(a.y2 - b.y2) < tolerance;
}

void expectRows(const std::vector<SegmentRow>& actual, const std::vector<SegmentRow>& expected) {
  ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(near(actual[i], expected[i])) << "row " << i << ": " << actual[i] << " expected " << expected[i];
  }
}

// The table is large; keep it off the test's stack.
std::unique_ptr<SegmentTable> outlineTable(const std::vector<Point>& points) {
  auto table = std::make_unique<SegmentTable>();
  clearSegments(*table);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point a = points[i];
    const Point b = points[(i + 1) % points.size()];
    appendRegionRow(*table, {a.x, a.y, b.x, b.y});
  }
  return table;
}

std::vector<SegmentRow> keptRows(const SegmentTable& t) {
  return {t.rows.begin(), t.rows.begin() + t.regionRowCount};
}

std::vector<SegmentRow> borderRows(const SegmentTable& t) {
  return {t.rows.begin() + t.regionRowCount, t.rows.begin() + t.rowCount};
}

TEST(ClipTest, GivenRowsInsideAndSuppressed_WhenClipped_ThenInsideRowsKeptUnchangedAndSuppressedDropped) {
  auto table = outlineTable({{10, 10}, {300, 10}, {300, 190}});
  suppress(table->rows[1]);
  clipToScreen(*table, true);
  expectRows(keptRows(*table), {{10, 10, 300, 10}, {300, 190, 10, 10}});
  EXPECT_TRUE(borderRows(*table).empty());
}

TEST(ClipTest, GivenRegionHalfOffTheRightEdge_WhenClipped_ThenBorderRowRunsDownColumn319) {
  auto table = outlineTable({{300, 50}, {340, 50}, {340, 100}, {300, 100}});
  clipToScreen(*table, true);
  expectRows(keptRows(*table), {{300, 50, 319, 50}, {300, 100, 319, 100}, {300, 100, 300, 50}});
  expectRows(borderRows(*table), {{319, 50, 319, 100}});
}

// The sample's southernmost point lands on row 199.00002 in single precision
// (199 / height times a distance equal to the height): the outline counts as
// crossing the bottom edge and is closed there by a border row a ten-
// thousandth of a pixel long, which the screen shows as one pixel in the
// second colour. That is what the clipping rules give; it is kept.
TEST(ClipTest, GivenOutlineDippingAHairBelowTheBottomEdge_WhenClipped_ThenABorderRowThatShortClosesIt) {
  auto table = outlineTable({{81.62007f, 131.4152f}, {237.3799f, 187.7359f}, {96.597f, 199.00002f}});
  clipToScreen(*table, true);
  ASSERT_EQ(keptRows(*table).size(), 3u);
  const auto border = borderRows(*table);
  ASSERT_EQ(border.size(), 1u);
  EXPECT_FLOAT_EQ(border[0].y1, 199);
  EXPECT_FLOAT_EQ(border[0].y2, 199);
  EXPECT_LT(std::fabs(border[0].x1 - border[0].x2), 0.01f);
  EXPECT_NEAR(border[0].x1, 96.6f, 0.01f);
}

TEST(ClipTest, GivenRowPassingThroughTheScreen_WhenClipped_ThenItKeepsItsEntryAndExitPoints) {
  auto table = outlineTable({{-10, 100}, {400, 100}});
  clipToScreen(*table, false);
  expectRows(keptRows(*table), {{0, 100, 319, 100}, {0, 100, 319, 100}});
  EXPECT_TRUE(borderRows(*table).empty());
}

TEST(ClipTest, GivenRegionCoveringTheTopLeftCorner_WhenClipped_ThenBorderRowsRunThroughThatCorner) {
  auto table = outlineTable({{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
  clipToScreen(*table, true);
  expectRows(keptRows(*table), {{50, 50, 50, 0}, {50, 50, 0, 50}});
  expectRows(borderRows(*table), {{0, 0, 50, 0}, {0, 50, 0, 0}});
}

TEST(ClipTest, GivenRegionCoveringTheBottomRightCorner_WhenClipped_ThenBorderRowsRunThroughThatCorner) {
  auto table = outlineTable({{300, 180}, {400, 180}, {400, 300}, {300, 300}});
  clipToScreen(*table, true);
  expectRows(keptRows(*table), {{300, 180, 319, 180}, {300, 180, 300, 199}});
  expectRows(borderRows(*table), {{319, 180, 319, 199}, {319, 199, 300, 199}});
}

TEST(ClipTest, GivenRegionEnclosingTheWholeScreen_WhenClipped_ThenTheWholeBorderIsDrawn) {
  auto table = outlineTable({{-10, -10}, {330, -10}, {330, 210}, {-10, 210}});
  clipToScreen(*table, true);
  EXPECT_TRUE(keptRows(*table).empty());
  expectRows(borderRows(*table), {{0, 0, 319, 0}, {319, 0, 319, 199}, {319, 199, 0, 199}, {0, 199, 0, 0}});
}

TEST(ClipTest, GivenOpenLineEnclosingTheScreen_WhenClipped_ThenNoBorderRows) {
  auto table = outlineTable({{-10, -10}, {330, -10}, {330, 210}, {-10, 210}});
  clipToScreen(*table, false);
  EXPECT_EQ(table->rowCount, 0);
}

// The outline enters the screen exactly through the top-left corner and
// leaves it through the top edge; the top-left corner lies on the outline,
// so the only border row is the stretch of the top edge between the two.
TEST(ClipTest, GivenCrossingExactlyAtACorner_WhenClipped_ThenItCountsOnceAsACrossingAtTheCorner) {
  auto table = outlineTable({{-10, -10}, {50, 50}, {60, -20}});
  clipToScreen(*table, true);
  expectRows(keptRows(*table), {{50, 50, 0, 0}, {50, 50, 57.142857f, 0}});
  expectRows(borderRows(*table), {{0, 0, 57.142857f, 0}});
}

TEST(ClipTest, GivenCrossingExactlyAtTheTopRightCorner_WhenClipped_ThenTheRowEndsAtTheCorner) {
  auto table = outlineTable({{330, -11}, {250, 69}, {200, -20}});
  clipToScreen(*table, true);
  ASSERT_EQ(table->regionRowCount, 2);
  EXPECT_TRUE(near(table->rows[0], {250, 69, 319, 0})) << table->rows[0];
  const float entry = 250 - 50 * 69.0f / 89.0f;
  expectRows(borderRows(*table), {{entry, 0, 319, 0}});
}

// The outline passes exactly through the top-left corner and otherwise
// encloses the whole screen: the corner must count once, for the edge lists
// or for its flag, or a whole edge of the border goes missing.
TEST(ClipTest, GivenOutlineThroughTheCornerEnclosingTheScreen_WhenClipped_ThenTheWholeBorderIsDrawn) {
  auto table = outlineTable({{-10, 10}, {10, -10}, {400, -10}, {400, 300}, {-10, 300}});
  clipToScreen(*table, true);
  expectRows(borderRows(*table), {{0, 0, 319, 0}, {319, 0, 319, 199}, {319, 199, 0, 199}, {0, 199, 0, 0}});
}

// Every end of a kept or border row must be shared by an even number of rows,
// or the border does not close around the visible part. Outlines with rows
// through the corners put crossings exactly on the ends of the edge lines.
TEST(ClipTest, GivenOutlinesWithRowsThroughTheCorners_WhenClipped_ThenKeptAndBorderRowsCloseUp) {
  std::mt19937 random(7);
  auto between = [&random](int low, int high) {
    return static_cast<float>(std::uniform_int_distribution<int>(low, high)(random));
  };
  const Point corners[4] = {{0, 0}, {kLastColumn, 0}, {kLastColumn, kLastRow}, {0, kLastRow}};
  int open = 0;
  for (int outline = 0; outline < 4000; ++outline) {
    std::vector<Point> points;
    const int wanted = static_cast<int>(between(3, 8));
    while (static_cast<int>(points.size()) < wanted) {
      if (between(0, 2) == 0) {  // a row through a corner, its ends a power of two apart in x
        const Point c = corners[static_cast<int>(between(0, 3))];
        const float dx = static_cast<float>(1 << static_cast<int>(between(0, 5))) * (between(0, 1) == 0 ? 1 : -1);
        const float dy = between(1, 40) * (between(0, 1) == 0 ? 1 : -1);
        points.push_back({c.x - dx, c.y - dy});
        points.push_back({c.x + dx, c.y + dy});
      } else {
        points.push_back({between(-100, 420) + 0.5f, between(-100, 300) + 0.5f});
      }
    }
    auto table = outlineTable(points);
    clipToScreen(*table, true);
    std::map<std::pair<float, float>, int> ends;
    for (int i = 0; i < table->rowCount; ++i) {
      const SegmentRow& r = table->rows[static_cast<std::size_t>(i)];
      ++ends[{r.x1, r.y1}];
      ++ends[{r.x2, r.y2}];
    }
    bool closed = true;
    for (const auto& [end, count] : ends) closed = closed && count % 2 == 0;
    if (!closed) ++open;
  }
  EXPECT_EQ(open, 0);
}

TEST(ClipTest, GivenEdgeListThatCannotBePaired_WhenClipped_ThenItsLastEntryIsDropped) {
  auto table = std::make_unique<SegmentTable>();
  clearSegments(*table);
  for (const float row : {50.0f, 100.0f, 150.0f}) appendRegionRow(*table, {-10, row, 50, row});
  clipToScreen(*table, true);
  expectRows(keptRows(*table), {{50, 50, 0, 50}, {50, 100, 0, 100}, {50, 150, 0, 150}});
  expectRows(borderRows(*table), {{0, 150, 0, 100}});
}

TEST(ClipTest, GivenOutlineCrossingBothSidesWithEveryRow_WhenClipped_ThenEveryBorderRowFitsTheTable) {
  std::vector<Point> zigzag;
  for (int i = 0; i < kMaxPointsPerRegion; ++i) {
    zigzag.push_back({i % 2 == 0 ? -10.0f : 330.0f, static_cast<float>(i) * 0.18f});
  }
  auto table = outlineTable(zigzag);
  ASSERT_EQ(table->regionRowCount, kMaxPointsPerRegion);
  clipToScreen(*table, true);
  EXPECT_EQ(table->regionRowCount, kMaxPointsPerRegion);
  EXPECT_GT(table->rowCount, kRegionRows);
  EXPECT_LE(table->rowCount, kSegmentTableRows);
  for (const SegmentRow& row : borderRows(*table)) {
    EXPECT_TRUE(row.x1 == row.x2 && (row.x1 == 0 || row.x1 == kLastColumn)) << row;
  }
}

}  // namespace
}  // namespace korvo::map
