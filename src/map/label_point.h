#pragma once
// The label point of a region, from its rows in the segment table (projected,
// rings suppressed, clipped as drawing leaves them):
// - an open line or circle, or an outline left with two rows: the middle of
//   segment number k / 2 (segments counted from 1, k the number of rows), so a
//   circle's falls on the ellipse's leftmost point;
// - any other outline: the area is swept by nearly vertical scan lines (turned
//   by 0.001 radian), about six across the region; chords longer than 200
//   pixels are ignored and the point is the mean of the chords' midpoints
//   weighted by their lengths; (0, 0) when there is no chord;
// - a point region's label goes above its square: up by the character height
//   of the label size plus 2.
#include "map/map_state.h"
#include "map/region_geometry.h"
#include "map/segment_table.h"

namespace korvo::map {

// Character heights used to place labels, by label size 0 (small) to 2 (large).
inline constexpr int kLabelCharacterHeights[3] = {3, 7, 15};

// Computes the label point; the sweep rewrites the table.
LabelPoint labelPointOfRows(SegmentTable& table, const RegionStyle& style, int labelSizeIndex);

}  // namespace korvo::map
