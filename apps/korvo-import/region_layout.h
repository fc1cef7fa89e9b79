#pragma once
// How one region is laid out in an ASCII map file, and what it takes of the
// region store.
//
// Coordinates are written as the program reads them: single reals in the free
// number format (7 significant digits). Points that read back the same as the
// one before them are written once, and a ring left with fewer than three
// distinct points is dropped.
//
// Outline: the count item is the number of points written, the last of which
// repeats the first and is not stored. Further rings start and end at the
// outline's first point, which the drawing recognises and does not join:
//   p0 .. pn-1, p0, q0 .. qm-1, q0, p0, r0 .. rk-1, r0, p0
// Open line: the count item is minus the number of points. Point: count 1.
#include <optional>
#include <string>
#include <vector>

#include "import_model.h"

namespace korvo::importer {

inline constexpr int kMaxStoredPointsPerRegion = 1100;
// A closed outline of 1101 points or more in the file keeps only 1099, so an
// outline is written with at most 1100 (1099 stored).
inline constexpr int kMaxWrittenOutlinePoints = 1100;

// A coordinate as the free number format writes it, without the sign blank.
std::string coordinateText(double value);

// Nothing when no ring keeps three distinct points.
std::optional<RegionLayout> outlineLayout(const std::vector<PointList>& rings);
// Nothing when the line keeps fewer than two distinct points.
std::optional<RegionLayout> openLineLayout(const PointList& line);
RegionLayout pointLayout(const MapPoint& point);

// The regions of a feature: one outline for all its rings, one open line per
// line, one point per point, in that order; parts that vanish are left out.
std::vector<RegionLayout> featureLayouts(const FeatureParts& parts);

}  // namespace korvo::importer
