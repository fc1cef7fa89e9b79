#include <gtest/gtest.h>

#include <cmath>

#include "map/region_geometry.h"
#include "map/view_window.h"

namespace korvo::map {
namespace {

// Without latLong the latitude factor is 1, so the expected sizes follow from the box alone.
MapSet boxOf(float xmin, float xmax, float ymin, float ymax, bool latLong = false) {
  MapSet set;
  set.mapFileCount = 1;
  set.latLong = latLong;
  set.xmin = xmin;
  set.xmax = xmax;
  set.ymin = ymin;
  set.ymax = ymax;
  return set;
}

struct PlacementCase {
  int code;
  float expectedLeft;
  float expectedTop;
};

TEST(Placement, GivenAMapWiderThanTheScreenWhenRestoredThenTheWindowGrowsTallerAsTheCodeSays) {
  // Twice as wide as tall: aspect 2 x 0.74375 = 1.4875, growth 0.4875 of the height 1.
  const MapSet set = boxOf(0, 2, 0, 1);
  // The growth is all vertical here, so left, right and centre give the same result, with half of
  // 0.4875 above the map. Bottom puts all of it above and top none.
  const PlacementCase cases[] = {
      {kPlaceLeft, 0, -0.24375f}, {kPlaceRight, 0, -0.24375f}, {kPlaceCenter, 0, -0.24375f},
      {kPlaceBottom, 0, -0.4875f}, {kPlaceTop, 0, 0},
  };
  for (const auto& c : cases) {
    ViewWindow window;
    restoreWindow(window, set, c.code);
    EXPECT_FLOAT_EQ(window.aspect, 1.4875f) << c.code;
    EXPECT_FLOAT_EQ(window.height, 1.4875f) << c.code;
    EXPECT_FLOAT_EQ(window.width, 2) << c.code;
    EXPECT_FLOAT_EQ(window.left, c.expectedLeft) << c.code;
    EXPECT_FLOAT_EQ(window.top, c.expectedTop) << c.code;
    EXPECT_EQ(window.scaleSet, 1);
    // The window test keeps the box as it was before the placement.
    EXPECT_FLOAT_EQ(window.bottom, 1) << c.code;
    EXPECT_FLOAT_EQ(window.xScale, 319 / 2.0f);
    EXPECT_FLOAT_EQ(window.yScale, 199 / 1.4875f);
  }
}

TEST(Placement, GivenTwiceAsWideAsTallWithCodeTopThenTheMapTouchesTheTopOfTheScreen) {
  ViewWindow window;
  restoreWindow(window, boxOf(10, 30, -20, -10), kPlaceTop);
  EXPECT_FLOAT_EQ(window.height, 10 * 1.4875f);
  EXPECT_FLOAT_EQ((-20 - window.top) * window.yScale, 0);  // the map's northern edge on row 0
  // The map fills the rows from 0 to 199 / 1.4875, about 134, and the space below it stays empty.
  EXPECT_NEAR((-10 - window.top) * window.yScale, 199 / 1.4875f, 1e-3);
}

TEST(Placement, GivenAMapTallerThanTheScreenWhenRestoredThenTheWindowGrowsWiderAsTheCodeSays) {
  // Width 1, height 2: aspect 0.371875, the width becomes 1 / 0.371875.
  const MapSet set = boxOf(0, 1, 0, 2);
  const float grown = 1 / 0.371875f;
  const float growth = grown - 1;
  // The width grows from 1 to about 2.69. For the right code all the growth, about 1.69, goes to
  // the left of the map; top and bottom centre it, since the height does not change.
  const PlacementCase cases[] = {
      {kPlaceLeft, 0, 0}, {kPlaceRight, -growth, 0}, {kPlaceCenter, -growth / 2, 0},
      {kPlaceBottom, -growth / 2, 0}, {kPlaceTop, -growth / 2, 0},
  };
  for (const auto& c : cases) {
    ViewWindow window;
    restoreWindow(window, set, c.code);
    EXPECT_FLOAT_EQ(window.width, grown) << c.code;
    EXPECT_FLOAT_EQ(window.height, 2) << c.code;
    EXPECT_FLOAT_EQ(window.left, c.expectedLeft) << c.code;
    EXPECT_FLOAT_EQ(window.top, 0) << c.code;
  }
}

TEST(Placement, GivenALatLongMapThenTheLatitudeFactorIsTheCosineOfItsLargestInternalY) {
  // The largest internal Y, -50, is the southern edge, the one nearer the equator in this box. The
  // factor is cos 50 degrees, about 0.64.
  EXPECT_FLOAT_EQ(latitudeFactor(boxOf(10, 16, -53, -50, true)), std::cos(-50 * 0.0174533f));
  EXPECT_FLOAT_EQ(latitudeFactor(boxOf(10, 16, -53, -50, false)), 1);
  EXPECT_FLOAT_EQ(latitudeFactor(boxOf(10, 16, -95, -50, true)), 1);  // beyond the pole
  // cos(90 x 0.0174533) is just below 0: a map reaching a pole would get a
  // negative width; it is placed as if it ended just short of the pole.
  EXPECT_FLOAT_EQ(latitudeFactor(boxOf(10, 16, -90, 90, true)), kMinLatitudeFactor);

  ViewWindow window;
  restoreWindow(window, boxOf(0, 4, -61, -59, true), kPlaceCenter);
  // cos 59 degrees is about 0.515, which gives an aspect of about 0.77. Without the factor it
  // would be 1.4875, and the window would grow taller instead of wider.
  EXPECT_FLOAT_EQ(window.aspect, std::cos(-59 * 0.0174533f) * 4 * 0.74375f / 2);
}

TEST(Placement, GivenALatLongMapWhollySouthOfTheEquatorThenItsNorthernEdgeGivesTheFactor) {
  struct Case {
    const char* name;
    float ymin, ymax;  // internal Y: the latitude negated
    float edge;        // the latitude whose cosine is the factor
  };
  const Case cases[] = {
      {"south of the equator", 30, 50, 30},        // from 30 S to 50 S: its northern edge
      {"touching the equator", -0.0001f, 40, 40},  // reaches the equator: the southern edge as before
      {"across the equator", -10, 20, 20},
      {"north of the equator", -53, -50, -50},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(latitudeFactor(boxOf(140, 150, c.ymin, c.ymax, true)), std::cos(c.edge * 0.0174533f)) << c.name;
  }
  // Mirrored in the equator, a southern map is placed as its northern twin.
  ViewWindow south, north;
  restoreWindow(south, boxOf(140, 150, 30, 50, true), kPlaceCenter);
  restoreWindow(north, boxOf(140, 150, -50, -30, true), kPlaceCenter);
  EXPECT_FLOAT_EQ(south.aspect, north.aspect);
  EXPECT_FLOAT_EQ(south.width, north.width);
  EXPECT_FLOAT_EQ(south.height, north.height);
}

TEST(WholeMap, GivenARestoredViewThenItShowsTheWholeMapAndAZoomedInOneDoesNot) {
  const MapSet set = boxOf(9.8f, 16, -53.3f, -47.999995f, true);
  ViewWindow window;
  restoreWindow(window, set, kPlaceCenter);
  EXPECT_TRUE(window.wholeMapShown);
  zoomOut(window, 64, 40, 12);
  setupProjection(window, set);
  EXPECT_TRUE(window.wholeMapShown);
  ViewWindow zoomed;
  restoreWindow(zoomed, set, kPlaceCenter);
  zoomIn(zoomed, 64, 40, 12);
  setupProjection(zoomed, set);
  EXPECT_FALSE(zoomed.wholeMapShown);
}

// Boxes of every shape and place, lat-long and not: after Restore with each
// placement, a region reaching the four edges of the map's box is inside.
TEST(WholeMap, GivenManyMapBoxesWhenRestoredThenARegionSpanningTheBoxIsInside) {
  unsigned seed = 12345;
  const auto next = [&seed](float low, float high) {
    seed = seed * 1103515245u + 12345u;
    return low + (high - low) * static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
  };
  int partial = 0;
  for (int i = 0; i < 400; ++i) {
    const float x = next(-180, 170), y = next(-80, 70);
    const MapSet set = boxOf(x, x + next(0.01f, 10), y, y + next(0.01f, 10), i % 2 == 0);
    for (const int code : {kPlaceLeft, kPlaceRight, kPlaceCenter, kPlaceBottom, kPlaceTop}) {
      ViewWindow window;
      restoreWindow(window, set, code);
      const ScreenPoint a = projectPoint(window, set.xmin, set.ymin);
      const ScreenPoint b = projectPoint(window, set.xmax, set.ymax);
      ScreenBox box;
      box.minColumn = a.column;
      box.minRow = a.row;
      box.maxColumn = b.column;
      box.maxRow = b.row;
      EXPECT_EQ(screenVisibility(box, window.wholeMapShown), Visibility::Inside) << i << " code " << code;
      if (screenVisibility(box) != Visibility::Inside) ++partial;
    }
  }
  EXPECT_GT(partial, 0) << "some boxes reach a hair past the screen's edge";
}

TEST(WholeMap, GivenARegionAHairPastTheLastRowThenItIsInsideOnlyInAViewOfTheWholeMap) {
  ScreenBox box;
  box.minColumn = 40;
  box.maxColumn = 120;
  box.minRow = 150;
  box.maxRow = 199.00002f;
  EXPECT_EQ(screenVisibility(box, true), Visibility::Inside);
  EXPECT_EQ(screenVisibility(box, false), Visibility::Partial);
  box.maxRow = 199.6f;  // its last row rounds off the screen
  EXPECT_EQ(screenVisibility(box, true), Visibility::Partial);
  box.maxRow = 150;
  box.maxColumn = 319.3f;
  box.minColumn = -0.2f;
  EXPECT_EQ(screenVisibility(box, true), Visibility::Inside);
}

TEST(Zoom, GivenTheWholeScreenBoxAtTheOriginWhenZoomedInThenTheViewIsUnchanged) {
  ViewWindow window;
  restoreWindow(window, boxOf(10, 16, -53, -48), kPlaceCenter);
  const ViewWindow before = window;
  // Box sizes count in twentieths of the screen, so size 20 at (0, 0) is the whole screen.
  zoomIn(window, 0, 0, 20);
  setupProjection(window, boxOf(10, 16, -53, -48));
  EXPECT_FLOAT_EQ(window.left, before.left);
  EXPECT_FLOAT_EQ(window.top, before.top);
  EXPECT_FLOAT_EQ(window.width, before.width);
  EXPECT_FLOAT_EQ(window.height, before.height);
  EXPECT_FLOAT_EQ(window.xScale, before.xScale);
}

TEST(Zoom, GivenABoxWhenZoomedInThenTheBoxFillsTheScreen) {
  ViewWindow window;
  restoreWindow(window, boxOf(0, 320, 0, 200), kPlaceCenter);
  const ViewWindow before = window;
  // Size 5 is 5 / 20 of the screen: 320 / 4 = 80 columns and 200 / 4 = 50 rows.
  zoomIn(window, 80, 50, 5);  // the box of 80 x 50 pixels at (80, 50)
  setupProjection(window, MapSet{});
  EXPECT_FLOAT_EQ(window.width, before.width / 4);
  EXPECT_FLOAT_EQ(window.height, before.height / 4);
  // One column is width / 319 of the map, because the scales place the window's far edge on column
  // 319 and not 320.
  EXPECT_FLOAT_EQ(window.left, before.left + 80 * before.width / 319);
  EXPECT_FLOAT_EQ(window.top, before.top + 50 * before.height / 199);
  EXPECT_EQ(window.scaleSet, 1);
}

TEST(Zoom, GivenAViewWhenZoomedOutThenInWithTheSameBoxThenTheViewReturns) {
  const MapSet set = boxOf(10, 16, -53, -48, true);
  ViewWindow window;
  restoreWindow(window, set, kPlaceCenter);
  const ViewWindow before = window;
  // Zooming out shrinks the old view into the box, so the window grows by 20 / 7. Zooming in on
  // the same box undoes this, apart from small rounding errors, which is why the comparisons below
  // allow 1e-4.
  zoomOut(window, 48, 30, 7);
  setupProjection(window, set);
  EXPECT_FLOAT_EQ(window.width, before.width * 20 / 7);
  zoomIn(window, 48, 30, 7);
  setupProjection(window, set);
  EXPECT_NEAR(window.left, before.left, 1e-4);
  EXPECT_NEAR(window.top, before.top, 1e-4);
  EXPECT_NEAR(window.width, before.width, 1e-4);
  EXPECT_NEAR(window.height, before.height, 1e-4);
}

TEST(Placement, GivenAMapWithoutWidthOrHeightWhenRestoredThenTheScalesAreFiniteAndTheMapIsCentred) {
  struct Case {
    const char* what;
    MapSet set;
    float centreX, centreY;
  };
  // A side of length 0 would make the scale a division by zero, so the window needs some size of
  // its own around the point or line.
  const Case cases[] = {
      {"a single point", boxOf(5, 5, -7, -7), 5, -7},
      {"an east-west line", boxOf(0, 4, -3, -3), 2, -3},
      {"a north-south line", boxOf(1, 1, -6, -2), 1, -4},
  };
  for (const auto& c : cases) {
    ViewWindow window;
    restoreWindow(window, c.set, kPlaceCenter);
    EXPECT_TRUE(std::isfinite(window.xScale) && window.xScale > 0) << c.what;
    EXPECT_TRUE(std::isfinite(window.yScale) && window.yScale > 0) << c.what;
    // The map's centre projects to the middle of the screen.
    EXPECT_NEAR((c.centreX - window.left) * window.xScale, 159.5, 0.01) << c.what;
    // 159.5 and 99.5 are half of 319 and 199, the last column and the last row.
    EXPECT_NEAR((c.centreY - window.top) * window.yScale, 99.5, 0.01) << c.what;
  }
}

// Compares exactly, since a refused zoom may not move the window by even a rounding error. The
// scales are not compared.
bool sameWindow(const ViewWindow& a, const ViewWindow& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// Zooms again and again with the smallest box; every window taken stays
// usable, the first refused zoom leaves the window as it was.
struct ZoomRun {
  int taken = 0;
  int refused = 0;
};
ZoomRun zoomRepeatedly(ViewWindow& window, const MapSet& set, bool in, int times) {
  ZoomRun run;
  for (int i = 0; i < times; ++i) {
    // The try functions change the window in place, so a copy is needed to tell whether a refusal
    // left it alone.
    const ViewWindow before = window;
    const bool taken = in ? tryZoomIn(window, set, 0, 0, 1) : tryZoomOut(window, set, 0, 0, 1);
    if (!taken) {
      ++run.refused;
      EXPECT_TRUE(sameWindow(window, before)) << i;
      // The scales still belong to the unchanged window, so no new projection is needed. The next
      // turn tries the same zoom from the same window.
      continue;
    }
    ++run.taken;
    setupProjection(window, set);
    EXPECT_TRUE(windowIsUsable(window, set)) << i;
    EXPECT_TRUE(std::isfinite(window.xScale) && window.xScale > 0) << i;
    EXPECT_TRUE(std::isfinite(window.yScale) && window.yScale > 0) << i;
  }
  return run;
}

TEST(ZoomLimits, GivenZoomInFortyFiveTimesThenItStopsWhereTheRealsStopAndTheWindowKeepsItsSize) {
  const MapSet set = boxOf(-125, -66, -49, -24, true);
  ViewWindow window;
  restoreWindow(window, set, kPlaceCenter);
  const ZoomRun run = zoomRepeatedly(window, set, true, 45);
  // Each zoom divides the width by 20. From 59, three zooms leave about 0.0074, or 0.000023 for
  // each column, while reals near -125 lie about 0.0000076 apart. A fourth would make a column
  // about 0.0000012 wide, too little to change the left edge when added to it.
  EXPECT_GT(run.taken, 2);
  EXPECT_GT(run.refused, 30);
  EXPECT_GT(window.width, 0);
  EXPECT_GT(window.height, 0);
  // Each column is still a real of its own.
  EXPECT_NE(window.left + window.width / 319, window.left);
}

TEST(ZoomLimits, GivenZoomOutFortyFiveTimesThenItStopsWhenTheMapIsAboutOnePixel) {
  const MapSet set = boxOf(-125, -66, -49, -24, true);
  ViewWindow restored;
  restoreWindow(restored, set, kPlaceCenter);
  ViewWindow window = restored;
  // The map first spans the 319 columns. One zoom out leaves it about 16 columns wide, and a
  // second would leave 319 / 400, about 0.8.
  const ZoomRun run = zoomRepeatedly(window, set, false, 45);
  EXPECT_EQ(run.taken, 1);  // 20 times; 400 times would leave the map under a pixel
  EXPECT_EQ(run.refused, 44);
  EXPECT_FLOAT_EQ(window.width, restored.width * 20);
}

// Near the largest real the box's width is no real and the scales would be 0:
// every later zoom divided by zero.
TEST(ZoomLimits, GivenAMapNearTheLargestRealThenRestoreAndZoomsKeepFiniteScales) {
  // The first box is 6e38 wide, more than the largest real of about 3.4e38. The second fits, but
  // centring its widened window would put the left edge near -3.66e38. The third is so small that
  // 319 divided by its width would overflow.
  const MapSet sets[] = {boxOf(-3e38f, 3e38f, -3e38f, 3e38f), boxOf(-3.4e38f, -3.39e38f, 3e38f, 3.4e38f),
                         boxOf(1e-40f, 2e-40f, 0, 1e-42f)};
  for (const MapSet& set : sets) {
    SCOPED_TRACE(set.xmin);
    ViewWindow window;
    restoreWindow(window, set, kPlaceCenter);
    EXPECT_TRUE(windowIsUsable(window, set));
    EXPECT_TRUE(std::isfinite(window.xScale) && window.xScale > 0);
    EXPECT_TRUE(std::isfinite(window.yScale) && window.yScale > 0);
    // The counts are ignored, because the checks on each window are made inside zoomRepeatedly.
    // Zooming in starts from the window that zooming out left.
    zoomRepeatedly(window, set, false, 5);
    zoomRepeatedly(window, set, true, 10);
  }
}

}  // namespace
}  // namespace korvo::map
