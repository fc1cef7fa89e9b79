/*
 * Checks how rings, lines and points become the point lists written for map regions. Several rings
 * are joined into one outline that returns to its first point after each ring, while each line and
 * each point gets a layout of its own. The tests compare the written coordinates as text, then the
 * count item and the number of points stored, which differ for an outline because its closing
 * point is not stored.
 */
#include <gtest/gtest.h>

#include "region_layout.h"

namespace korvo::importer {
namespace {

// The first corner is repeated at the end, as in a closed ring, so a square is five points with
// four distinct ones.
PointList square(double x0, double y0, double size) {
  return {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}, {x0, y0}};
}

std::vector<std::string> texts(const RegionLayout& layout) {
  std::vector<std::string> out;
  for (const auto& p : layout.points) out.push_back(p.x + "," + p.y);
  return out;
}

TEST(RegionLayout, GivenOneRingWhenLaidOutThenTheFirstPointClosesItAndIsNotStored) {
  const auto layout = outlineLayout({square(0, 0, 10)});
  ASSERT_TRUE(layout);
  EXPECT_EQ(texts(*layout), (std::vector<std::string>{"0,0", "10,0", "10,10", "0,10", "0,0"}));
  EXPECT_EQ(layout->countItem(), 5);
  EXPECT_EQ(layout->storedPoints(), 4);
}

TEST(RegionLayout, GivenAHoleAndASecondPolygonWhenLaidOutThenEachFurtherRingStartsAndEndsAtTheFirstPoint) {
  // 5 points for the first ring and 6 for each further one, with its return to 0,0, make 17
  // written and 16 stored.
  const auto layout = outlineLayout({square(0, 0, 10), square(2, 2, 2), square(20, 0, 1)});
  ASSERT_TRUE(layout);
  EXPECT_EQ(texts(*layout), (std::vector<std::string>{"0,0", "10,0", "10,10", "0,10", "0,0",  // first ring
                                                      "2,2", "4,2", "4,4", "2,4", "2,2", "0,0",  // the hole
                                                      "20,0", "21,0", "21,1", "20,1", "20,0", "0,0"}));
  // The last point repeats the first: the reader drops it.
  EXPECT_EQ(layout->storedPoints(), 16);
}

TEST(RegionLayout, GivenRepeatsAndDegenerateRingsWhenLaidOutThenOnlyDistinctPointsAndRealRingsRemain) {
  // 1.00000001 reads back as 1: it repeats the point before it.
  const PointList ring{{0, 0}, {1, 0}, {1.00000001, 0}, {1, 1}, {0, 0}};
  const PointList sliver{{5, 5}, {6, 6}, {5, 5}};
  // The sliver has only two distinct points and is dropped. It stands first to show that the
  // outline then starts at the first ring that is kept.
  const auto layout = outlineLayout({sliver, ring});
  ASSERT_TRUE(layout);
  EXPECT_EQ(texts(*layout), (std::vector<std::string>{"0,0", "1,0", "1,1", "0,0"}));
  EXPECT_FALSE(outlineLayout({sliver}));
}

TEST(RegionLayout, GivenLinesAndPointsWhenLaidOutThenCountsFollowTheKind) {
  const auto line = openLineLayout({{0, 0}, {1, 1}, {2, 0}});
  ASSERT_TRUE(line);
  // The minus sign marks an open line; it has no closing point, so all three points are stored.
  EXPECT_EQ(line->countItem(), -3);
  EXPECT_EQ(line->storedPoints(), 3);
  // Equal neighbours collapse to one point, which is too few for a line.
  EXPECT_FALSE(openLineLayout({{3, 3}, {3, 3}}));
  const RegionLayout point = pointLayout({-12.25, 48.5});
  EXPECT_EQ(point.countItem(), 1);
  EXPECT_EQ(texts(point), (std::vector<std::string>{"-12.25,48.5"}));
}

TEST(RegionLayout, GivenSizesAroundTheLimitWhenCheckedThenOutlinesFitUpTo1100WrittenPointsAndLinesUpTo1100) {
  // The y values alternate between 0 and 1 and x keeps growing, so no point repeats another and
  // none is dropped. The ring is left open, and the layout adds the closing point itself:
  // ring(1099) is written as 1100 points.
  auto ring = [](int n) {
    PointList points;
    for (int i = 0; i < n; ++i) points.push_back({static_cast<double>(i), static_cast<double>(i % 2)});
    return points;
  };
  EXPECT_TRUE(outlineLayout({ring(1099)})->fitsOneRegion());   // 1100 written, 1099 stored
  EXPECT_FALSE(outlineLayout({ring(1100)})->fitsOneRegion());  // 1101 written would keep only 1099
  EXPECT_TRUE(openLineLayout(ring(1100))->fitsOneRegion());
  EXPECT_FALSE(openLineLayout(ring(1101))->fitsOneRegion());
}

TEST(RegionLayout, GivenAFeatureOfEveryKindWhenLaidOutThenOneOutlineThenEachLineThenEachPoint) {
  FeatureParts parts;
  parts.rings = {square(0, 0, 1), square(5, 5, 1)};
  parts.lines = {{{0, 0}, {1, 1}}, {{2, 2}, {3, 3}}};
  parts.points = {{7, 7}};
  const auto layouts = featureLayouts(parts);
  // Two rings give one outline, then two lines and one point give three more layouts.
  ASSERT_EQ(layouts.size(), 4u);
  EXPECT_EQ(layouts[0].kind, LayoutKind::Outline);
  EXPECT_EQ(layouts[1].kind, LayoutKind::OpenLine);
  EXPECT_EQ(layouts[2].kind, LayoutKind::OpenLine);
  EXPECT_EQ(layouts[3].kind, LayoutKind::Point);
}

}  // namespace
}  // namespace korvo::importer
