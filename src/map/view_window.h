#pragma once
// The view window: the rectangle of map coordinates (internal Y) shown on the
// 320 x 200 screen. A point (X, Y) is projected to column (X - left) x xScale
// and row (Y - top) x yScale. The placement rule keeps the map's proportions:
// the window is made taller or wider to the screen's ratio, and the placement
// code (1 Left, 2 Right, 3 Center, 4 Bottom, 5 Top) says where the map lies
// within it.
#include "map/map_state.h"

namespace korvo::map {

inline constexpr float kScreenRatio = 0.74375f;  // rows per column of the screen's proportions

enum PlacementCode : int { kPlaceLeft = 1, kPlaceRight = 2, kPlaceCenter = 3, kPlaceBottom = 4, kPlaceTop = 5 };

// The cosine of the map's edge nearer the equator (its southern edge, Ymax,
// or its northern one for a map wholly south of the equator) for a lat-long
// map whose box lies within +-90, else 1. A map that
// reaches a pole is placed as if it ended just short of it (the factor is
// never below kMinLatitudeFactor), so that the placement never divides by 0.
inline constexpr float kMinLatitudeFactor = 0.001f;
float latitudeFactor(const MapSet& mapSet);

// Computes right and bottom, runs the placement rule unless scaleSet is 1,
// then the scales and whether the view shows the whole map.
void setupProjection(ViewWindow& window, const MapSet& mapSet);

// The window becomes the map's overall box, placed by the code.
void restoreWindow(ViewWindow& window, const MapSet& mapSet, int placementCode);

// The zoom box at column boxX, row boxY, of size 1..20 (16 x size by 10 x size
// pixels): In shows the box's part of the map on the whole screen; Out shrinks
// the present view into the box.
void zoomIn(ViewWindow& window, int boxX, int boxY, int size);
void zoomOut(ViewWindow& window, int boxX, int boxY, int size);

// Zoom limits. A window is usable when its edges are reals, each of its 320
// columns and 200 rows is a different real at its coordinates (the narrowest
// window the reals can carry), and it is at most kMaxZoomOutFactor times the
// map's restored window (beyond that the whole map is less than a pixel).
inline constexpr float kMaxZoomOutFactor = 320;
bool windowIsUsable(const ViewWindow& window, const MapSet& mapSet);
// In and Out that keep the window as it is and return false when the zoomed
// window would not be usable.
bool tryZoomIn(ViewWindow& window, const MapSet& mapSet, int boxX, int boxY, int size);
bool tryZoomOut(ViewWindow& window, const MapSet& mapSet, int boxX, int boxY, int size);

}  // namespace korvo::map
