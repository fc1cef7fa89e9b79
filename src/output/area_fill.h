#pragma once
// The area fill of a shaded region on the screen: for hatches made only of
// vertical or horizontal lines the graphics kit fills the polygon with a tile
// (pattern 10) instead of scan lines, which is much faster.
//
// The tile is at most 100 words: width, height, then one pixel value per cell
// row by row (unset cells 0):
// - one family at angle 0 (vertical lines every s columns): s x 1, cell (0, 0);
// - one family at angle 90 (horizontal lines every s rows): 1 x s, cell (0, 0);
// - two families, family 2 at 90: s1 x s2, column 0 of each of at most the
//   first ten rows in colour 1, then row 0 in colour 2;
// - two families, family 2 at 0: s2 x s1, row 0 in colour 1, then column 0 of
//   every row in colour 2.
// One family with spacing 1 (or 0) is a solid fill in its colour.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "output/pattern_table.h"
#include "session/session.h"

namespace korvo::output {

inline constexpr int kFillTileWords = 100;
inline constexpr int kFillTilePattern = 10;
inline constexpr int kSolidPattern = 1;

// What decides whether a region's fill may go through the kit.
struct AreaFillConditions {
  HatchFamily family1;
  HatchFamily family2;
  bool plainAdapter = true;     // the four-colour card, no second bank
  bool hatchMethod = true;      // not dots
  bool closedOutline = true;
  bool screenTarget = true;     // not the plotter, not the label point
  bool clearBeforeShading = true;
};
// True when every condition for the kit's fill holds and the tile fits.
bool areaFillApplies(const AreaFillConditions& conditions);

using FillTile = std::array<std::int16_t, kFillTileWords>;

// True for one family of spacing 1 or less: a solid fill.
bool isSolidFill(const HatchFamily& family1, const HatchFamily& family2);
// The tile in pixel values (colours through the screen colour table);
// nothing when its cells do not fit in the 100 words.
std::optional<FillTile> buildFillTile(const Session& session, const HatchFamily& family1, const HatchFamily& family2);

// Fills the polygon (last point repeating the first) through the kit: the
// tile is defined and selected unless the fill is solid, the outline colour is
// set, the polygon is filled in family 1's colour, and the solid pattern is
// selected again. Does nothing when the tile does not fit.
void areaFill(Session& session, std::span<const float> xs, std::span<const float> ys, int pointCount,
              const HatchFamily& family1, const HatchFamily& family2, int outlineColour);

}  // namespace korvo::output
