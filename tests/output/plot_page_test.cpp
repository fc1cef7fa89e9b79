// The plot's page: the page table of the plotter models and the frames from
// screen pixels to plotter units.
#include "output/plot_page.h"

#include <gtest/gtest.h>

namespace korvo::output {
namespace {

// The plot-file flag outranks the model: model 4 alone has the 13840 by 10170 page and a shift of
// 1180 in x, but with the flag it gets 10290 by 7650 and 300 in y, just as model 0 does.
TEST(PlotPageTable, GivenEachModelThenPageStallsAndOriginShiftFollowTheTable) {
  struct Case {
    int model;
    bool plotFile;
    float width, height;
    int stalls;
    float shiftX, shiftY;
  };
  // The two counts differ so that each row shows which one its model takes: 8 for models 0, 3, 4
  // and 5, and 6 for models 1 and 2.
  const PenStallTable stalls{8, 6};
  const Case cases[] = {
      {0, false, 10290, 7650, 8, 0, 0},   {0, true, 10290, 7650, 8, 0, 300},
      {1, false, 10290, 7650, 6, 0, 300}, {2, false, 13840, 10290, 6, 1180, 0},
      {3, false, 10170, 7540, 8, 0, 300}, {4, false, 13840, 10170, 8, 1180, 0},
      {5, false, 10290, 7650, 8, 0, 0},   {4, true, 10290, 7650, 8, 0, 300},
  };
  for (const auto& c : cases) {
    const PlotPage page = plotPage(c.model, c.plotFile, stalls);
    EXPECT_EQ(page.widthUnits, c.width) << c.model;
    EXPECT_EQ(page.heightUnits, c.height) << c.model;
    EXPECT_EQ(page.stalls, c.stalls) << c.model;
    EXPECT_EQ(page.shiftXUnits, c.shiftX) << c.model;
    EXPECT_EQ(page.shiftYUnits, c.shiftY) << c.model;
  }
  EXPECT_EQ(plotPage(2, false, stalls).charWidthCm, 0.5f);
  // A table without stall counts still gives every pen a stall.
  EXPECT_EQ(plotPage(0, false, PenStallTable{0, 0}).stalls, 1);
  // Model 1 takes the second count, so here the -3 is what gets raised to 1.
  EXPECT_EQ(plotPage(1, false, PenStallTable{0, -3}).stalls, 1);
  EXPECT_EQ(plotPage(3, false, stalls).charWidthCm, 0.369f);
}

// Pixel rows run down and plotter units run up, so row 0 lands at 7650 + 300 = 7950 and row 199 at
// 300. Layout 0 keeps the map at full scale.
TEST(PlotTransform, GivenTheWholeScreenOnAPlotFileThenTheCornersAreThePageCornersShiftedUp) {
  const PlotGeometry g = plotGeometry(plotPage(0, true, {}), PlotPlacement{}, 0, false);
  // 10290 / 319 and 7650 / 199 plotter units per pixel.
  EXPECT_NEAR(g.full.sx, 32.2571f, 1e-3f);
  EXPECT_NEAR(g.full.sy, 38.4422f, 1e-3f);
  EXPECT_NEAR(plotX(g.full, 0), 0, 1e-3f);
  EXPECT_NEAR(plotY(g.full, 0), 7950, 1e-3f);
  EXPECT_NEAR(plotX(g.full, 319), 10290, 0.01f);
  EXPECT_NEAR(plotY(g.full, 199), 300, 0.01f);
  EXPECT_EQ(g.mapScale, 1.0f);
  EXPECT_EQ(g.map.sx, g.full.sx);
  EXPECT_NEAR(g.charWidthCm, 0.372f, 1e-6f);
  EXPECT_NEAR(g.charHeightCm, 0.538f, 1e-6f);
}

TEST(PlotTransform, GivenTitleAndLegendThenTheMapIsAtSeventyPercentMovedAsideAndDown) {
  // The box starts at pixel (160, 100) and is 159 by 99 pixels, so it ends at the last pixel,
  // (319, 199).
  const PlotPlacement half{160, 100, 159, 99};
  const PlotGeometry right = plotGeometry(plotPage(5, false, {}), half, 1, false);
  const PlotGeometry left = plotGeometry(plotPage(5, false, {}), half, 1, true);
  // The small factors are 1 / 319² and 1 / 199²: units per pixel, 10290 / 319, times the box's
  // share of the screen, 159 / 319, giving about 16.08 in x.
  const float sx = 10290.0f * 159 * 9.826947E-6f, sy = 7650.0f * 99 * 2.525189E-5f;
  EXPECT_NEAR(right.full.sx, sx, 1e-3f);
  EXPECT_NEAR(right.full.ox, 10290.0f * 160 / 319, 1e-2f);
  EXPECT_NEAR(right.full.oy, 7650.0f - 7650.0f * 100 / 199, 1e-2f);
  EXPECT_NEAR(right.map.sx, 0.7f * sx, 1e-3f);
  EXPECT_NEAR(right.map.sy, 0.7f * sy, 1e-3f);
  // The offsets 8, 88 and 25 count pixels of the full frame, not of the reduced map, hence sx and
  // sy without the 0.7.
  EXPECT_NEAR(right.map.ox, right.full.ox + 8 * sx, 1e-2f);
  EXPECT_NEAR(left.map.ox, left.full.ox + 88 * sx, 1e-2f);
  EXPECT_NEAR(right.map.oy, right.full.oy - 25 * sy, 1e-2f);
  // cw = 0.372 * 0.7 * 159 / 319, ch = 0.538 * 0.7 * 99 / 199.
  EXPECT_NEAR(right.charWidthCm, 0.372f * 0.7f * 159 / 319, 1e-6f);
  EXPECT_NEAR(right.charHeightCm, 0.538f * 0.7f * 99 / 199, 1e-6f);
}

}  // namespace
}  // namespace korvo::output
