/*
 * Works out where a plot lands on the paper, in two steps. plotPage picks the row of a plotter
 * model and adds its pen stalls; plotGeometry takes that page with the placement box and derives
 * the full frame, the map frame, the character sizes and the label factors. Nothing is kept
 * between calls, so a changed placement or layout needs a new geometry.
 */
#include "output/plot_page.h"

#include <algorithm>
#include <array>

namespace korvo::output {

namespace {

// 1/319^2 and 1/199^2: the placement box of w x h pixels on the 319 x 199 grid.
constexpr float kWidthFactor = 9.826947E-6f;
constexpr float kHeightFactor = 2.525189E-5f;
constexpr float kGridWidth = 319, kGridHeight = 199;
// The label transform's own factors.
constexpr float kLabelWidthFactor = 9.91E-6f;
constexpr float kLabelHeightFactor = 2.531E-5f;

// The map frame of a plot with title and legend.
constexpr float kFramedScale = 0.7f;
// In pixels of the full frame. At 0.7 the map is 223.3 pixels wide, so with the 88 shift it ends
// at 311.3, still inside the 319 columns; downwards it ends at 25 + 139.3 = 164.3 of 199.
constexpr float kShiftLegendRightPixels = 8, kShiftLegendLeftPixels = 88, kShiftDownPixels = 25;

constexpr float kFileShiftY = 300, kWideShiftX = 1180;

// The model's page; stall counts are filled in by plotPage.
struct PageRow {
  float width, height, charWidth, charHeight;
  std::string_view paper;
  float shiftX, shiftY;
};
constexpr std::array<PageRow, kPlotterModels> kPageTable{{
    {10290, 7650, 0.372f, 0.538f, "", 0, 0},  // model 0: shifted up only for a plot file
    {10290, 7650, 0.372f, 0.538f, "ps4;", 0, kFileShiftY},
    {13840, 10290, 0.5f, 0.72f, "ps3;", kWideShiftX, 0},
    {10170, 7540, 0.369f, 0.538f, "", 0, kFileShiftY},
    {13840, 10170, 0.5f, 0.72f, "", kWideShiftX, 0},
    {10290, 7650, 0.372f, 0.538f, "", 0, 0},
}};
constexpr int kFixedStalls = 8;

// Models 3 and 4 hold two pens more than the table's second entry: an entry of 6 gives 8.
int stallsOf(int model, const PenStallTable& stalls) {
  switch (model) {
    case 0: return stalls.entry0;
    case 1:
    case 2: return stalls.entry1;
    case 3:
    case 4: return stalls.entry1 + 2;
    default: return kFixedStalls;
  }
}

}  // namespace

PlotPage plotPage(int model, bool plotFile, const PenStallTable& stalls) {
  // A plot file overrides the chosen model, and an unknown model also ends up on row 0, so the
  // index below is in range.
  if (plotFile || model < 0 || model >= kPlotterModels) model = 0;
  const PageRow& row = kPageTable[static_cast<std::size_t>(model)];
  PlotPage page;
  page.widthUnits = row.width;
  page.heightUnits = row.height;
  page.charWidthCm = row.charWidth;
  page.charHeightCm = row.charHeight;
  page.paperCommand = row.paper;
  // A plotter holds at least one pen, whatever the table says.
  page.stalls = std::max(stallsOf(model, stalls), 1);
  page.shiftXUnits = row.shiftX;
  page.shiftYUnits = (model == 0 && plotFile) ? kFileShiftY : row.shiftY;
  return page;
}

PlotGeometry plotGeometry(const PlotPage& page, const PlotPlacement& placement, int plotLayout, bool legendLeft) {
  const float w = page.widthUnits, h = page.heightUnits;
  PlotGeometry g;
  g.page = page;
  // For the full box on a 10290 wide page this is 10290 * 319 / 319^2, about 32.26 units per
  // pixel.
  g.full.sx = w * static_cast<float>(placement.width) * kWidthFactor;
  g.full.sy = h * static_cast<float>(placement.height) * kHeightFactor;
  g.full.ox = w * static_cast<float>(placement.x1) / kGridWidth + page.shiftXUnits;
  // Plotter Y grows upwards, so the box's top row is measured down from the page height: y1 = 0
  // gives h plus the shift.
  g.full.oy = h - h * static_cast<float>(placement.y1) / kGridHeight + page.shiftYUnits;
  g.map = g.full;
  if (plotLayout != 0) {
    g.mapScale = kFramedScale;
    g.map.sx = g.full.sx * kFramedScale;
    g.map.sy = g.full.sy * kFramedScale;
    g.map.ox = g.full.ox + (legendLeft ? kShiftLegendLeftPixels : kShiftLegendRightPixels) * g.full.sx;
    g.map.oy = g.full.oy - kShiftDownPixels * g.full.sy;
  }
  // Still 1 when plotLayout is 0. plotTitles divides the character sizes by mapScale again to get
  // unscaled titles, so both must keep this factor.
  const float f = g.mapScale;
  g.charWidthCm = page.charWidthCm * f * static_cast<float>(placement.width) / kGridWidth;
  g.charHeightCm = page.charHeightCm * f * static_cast<float>(placement.height) / kGridHeight;
  g.labelXFactor = w * f * static_cast<float>(placement.width) * kLabelWidthFactor;
  g.labelYFactor = h * f * static_cast<float>(placement.height) * kLabelHeightFactor;
  return g;
}

}  // namespace korvo::output
