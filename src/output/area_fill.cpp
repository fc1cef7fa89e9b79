/*
 * Fills a polygon through the graphics kit, either solid or with a small repeating tile that
 * stands for one or two families of axis-parallel lines. areaFillApplies decides whether a hatch
 * can be done this way, using the same tile shape and size test that buildFillTile applies again
 * before it sets cells. areaFill then defines and selects the tile, fills, and goes back to the
 * solid pattern, which the next solid fill relies on because it selects none itself.
 */
#include "output/area_fill.h"

#include <algorithm>
#include <cstddef>

#include "map/segment_drawing.h"
#include "platform/graphics_kit.h"

namespace korvo::output {
namespace {

constexpr int kTileHeaderWords = 2;
constexpr int kTileCells = kFillTileWords - kTileHeaderWords;
constexpr int kCrossedColumnRows = 10;  // the crossed tile marks column 0 of at most ten rows

// Colour 0 marks a family as absent.
bool present(const HatchFamily& family) { return family.colour != 0; }

bool axisParallel(const HatchFamily& family) { return family.angleDegrees == 0 || family.angleDegrees == 90; }

struct TileShape {
  int width = 0;
  int height = 0;
};

// Vertical lines repeat across columns, so their spacing is the width; horizontal ones give the
// height. A family at 0 with spacing 6 crossed by one at 90 with spacing 4 makes a 6 x 4 tile.
TileShape tileShape(const HatchFamily& f1, const HatchFamily& f2) {
  if (!present(f2)) return f1.angleDegrees == 0 ? TileShape{f1.spacingPx, 1} : TileShape{1, f1.spacingPx};
  if (f2.angleDegrees == 90) return {f1.spacingPx, f2.spacingPx};
  return {f2.spacingPx, f1.spacingPx};
}

bool tileFits(TileShape shape) {
  // 98 cells remain after the two header words: 14 x 7 just fits, 10 x 10 does not. A spacing of 0
  // is turned down here too.
  return shape.width >= 1 && shape.height >= 1 && shape.width * shape.height <= kTileCells;
}

class TileCells {
 public:
  TileCells(FillTile& tile, TileShape shape) : tile_(tile), shape_(shape) {}
  void set(int row, int column, int pixel) {
    tile_[static_cast<std::size_t>(kTileHeaderWords + row * shape_.width + column)] = static_cast<std::int16_t>(pixel);
  }
  void setRow0(int pixel) {
    for (int c = 0; c < shape_.width; ++c) set(0, c, pixel);
  }
  void setColumn0(int rows, int pixel) {
    for (int r = 0; r < rows; ++r) set(r, 0, pixel);
  }

 private:
  FillTile& tile_;
  TileShape shape_;
};

}  // namespace

bool isSolidFill(const HatchFamily& family1, const HatchFamily& family2) {
  return !present(family2) && family1.spacingPx <= 1;
}

bool areaFillApplies(const AreaFillConditions& c) {
  if (!present(c.family1) || !axisParallel(c.family1)) return false;
  if (present(c.family2) && !axisParallel(c.family2)) return false;
  if (!c.plainAdapter || !c.hatchMethod || !c.closedOutline || !c.screenTarget) return false;
  if (c.family1.spacingPx != 1 && !c.clearBeforeShading) return false;
  // The solid test comes first because a single family of spacing 0 has no valid tile shape yet
  // still fills solid.
  return isSolidFill(c.family1, c.family2) || tileFits(tileShape(c.family1, c.family2));
}

std::optional<FillTile> buildFillTile(const Session& session, const HatchFamily& f1, const HatchFamily& f2) {
  const TileShape shape = tileShape(f1, f2);
  if (!tileFits(shape)) return std::nullopt;
  FillTile tile{};
  tile[0] = static_cast<std::int16_t>(shape.width);
  tile[1] = static_cast<std::int16_t>(shape.height);
  TileCells cells(tile, shape);
  const int colour1 = map::screenPen(session, f1.colour).pixel;
  if (!present(f2)) {
    cells.set(0, 0, colour1);
    return tile;
  }
  const int colour2 = map::screenPen(session, f2.colour).pixel;
  if (f2.angleDegrees == 90) {
    // Set before row 0 so that the shared corner cell ends up in colour 2; a 2 x 49 tile gets its
    // column mark in rows 0 to 9 only.
    cells.setColumn0(std::min(shape.height, kCrossedColumnRows), colour1);
    cells.setRow0(colour2);
  } else {
    cells.setRow0(colour1);
    cells.setColumn0(shape.height, colour2);
  }
  return tile;
}

void areaFill(Session& session, std::span<const float> xs, std::span<const float> ys, int pointCount,
              const HatchFamily& family1, const HatchFamily& family2, int outlineColour) {
  platform::GraphicsKit& kit = session.machine.kit;
  const bool solid = isSolidFill(family1, family2);
  if (!solid) {
    const std::optional<FillTile> tile = buildFillTile(session, family1, family2);
    if (!tile) return;
    platform::halo_define_fill_pattern(kit, kFillTilePattern, *tile);
    platform::halo_select_fill_pattern(kit, kFillTilePattern);
  }
  platform::halo_set_colour(kit, map::screenPen(session, outlineColour).pixel);
  platform::halo_fill_polygon(kit, session.machine.display, xs, ys, pointCount, map::screenPen(session, family1.colour).pixel);
  platform::halo_select_fill_pattern(kit, kSolidPattern);
}

}  // namespace korvo::output
