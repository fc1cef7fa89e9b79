#pragma once
// A region of the store as the screen sees it: its points projected through
// the view window, its rows in the segment table (rings suppressed), its
// screen box and whether that box lies off, on or across the screen edges.
//
// Projection: column = (X - left) x xScale, row = (internal Y - top) x yScale,
// kept as reals; columns 0 to 319 and rows 0 to 199 are on the screen.
#include <array>
#include <span>

#include "map/map_state.h"
#include "map/segment_table.h"

namespace korvo::map {

inline constexpr float kLastColumn = 319.0f;
inline constexpr float kLastRow = 199.0f;
// What rounds to the first or last pixel: half a pixel beyond it, exclusive.
inline constexpr float kHalfPixel = 0.5f;
inline constexpr int kCirclePoints = 91;

struct ScreenPoint {
  float column = 0;
  float row = 0;
};

inline ScreenPoint projectPoint(const ViewWindow& window, float x, float y) {
  return {(x - window.left) * window.xScale, (y - window.top) * window.yScale};
}

// The smallest and largest column and row over a region's points; empty
// (wholly off the screen) until a point is added.
struct ScreenBox {
  float minColumn = 1e30f, maxColumn = -1e30f;
  float minRow = 1e30f, maxRow = -1e30f;
};

// In a view that shows the whole map (ViewWindow::wholeMapShown) a region
// whose box rounds onto the screen is inside: a point of the map's own edge
// may project a hair past the last row or column in single precision
// (199.00002), and the region would be clipped and counted off the screen.
enum class Visibility { OffScreen, Inside, Partial };
Visibility screenVisibility(const ScreenBox& box, bool wholeMapShown = false);

// How a region is drawn: in which colour, with which second colour for the
// border rows, and whether its rows close back to point 0 (an outline, which
// gets border rows when clipped, and which shading and the label point treat
// as an area).
//
// An open line, point or circle whose colour is 0 is switched off: nothing of
// it is drawn and it has no label point. An outline is never switched off: an
// outline colour of 0 only leaves its own rows undrawn, while its border rows
// still go in the second colour and its label point is still found.
struct RegionStyle {
  RegionKind kind = RegionKind::Outline;
  int colour = 0;  // 0 draws nothing
  int secondColour = 0;
  bool closed = true;
  bool shown = true;  // false: switched off (see above)
};
RegionStyle regionStyle(RegionKind kind, const MapColours& colours);

// Fills the table with the region's rows: an outline's n rows (the joins of
// further rings suppressed), an open line's n - 1, a point's 3 x 3 square as
// four rows, a circle's 90 rows. Points beyond the used coordinate slots or
// beyond the table are not read. Returns the region's screen box.
ScreenBox buildRegionRows(const RegionStore& store, const ViewWindow& window, int regionIndex,
                          SegmentTable& table);

// The cosines and sines of t x 0.070596 (2 pi / 89) for t = 0 to 90, made once.
struct CircleTables {
  std::array<float, kCirclePoints> cosines{};
  std::array<float, kCirclePoints> sines{};
};
const CircleTables& circleTables();

// The projected points of an outline with its first point repeated after the
// last, as the kit's polygon fill takes them. Returns the number of points
// written (0 for a region that is not an outline, or when they do not fit).
int outlinePolygon(const RegionStore& store, const ViewWindow& window, int regionIndex, std::span<float> xs,
                   std::span<float> ys);

}  // namespace korvo::map
