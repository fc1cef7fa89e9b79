/*
 * Checks that outlinePolygon closes an outline region's ring, and returns 0 for a region with a
 * negative point count or for arrays that are too short.
 */
#include "map/region_geometry.h"

#include <gtest/gtest.h>

#include <array>

#include "map/draw_test_support.h"

namespace korvo::map {
namespace {

using drawtest::DrawTest;

TEST_F(DrawTest, GivenOutlineRegion_WhenItsPolygonIsTaken_ThenTheFirstPointIsRepeatedAfterTheLast) {
  drawtest::addRegion(store, 3, {10, 10, 40, 10, 40, 30});
  drawtest::addRegion(store, -2, {10, 10, 40, 10});
  std::array<float, 8> px{}, py{};
  ASSERT_EQ(outlinePolygon(store, session.map.window, 0, px, py), 4);
  EXPECT_EQ(px[3], 10);
  EXPECT_EQ(py[3], 10);
  EXPECT_EQ(outlinePolygon(store, session.map.window, 1, px, py), 0);
  // The closed ring of three points needs four slots.
  std::array<float, 3> tooSmall{};
  EXPECT_EQ(outlinePolygon(store, session.map.window, 0, tooSmall, tooSmall), 0);
}

}  // namespace
}  // namespace korvo::map
