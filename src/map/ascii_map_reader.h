#pragma once
// The ASCII map file: a text of items separated by commas or line ends.
// Regions follow one another to the end of the file; each is its name, its
// count, X and Y of its first point, then either D1 and D2 (a circle, count 0
// or 2) or the further points. The count is read in this order: 2 becomes 0;
// above 1100 the first 1100 points are kept and the rest read and dropped; -N
// is an open line of N points; 3 or more is a closed outline whose last point
// repeats the first and is read and dropped (so 1101 points or more keep 1099).
// A circle with D2 = 0 has D1 in statute miles, turned into degrees at the
// centre's latitude.
#include <string_view>

#include "map/map_state.h"
#include "platform/files.h"

namespace korvo::map {

inline constexpr int kMapFileNumber = 1;  // the file number map and list files are read through

// Reads the file into the store: regions, slots, and the box (from the first
// point, grown by every stored point and circle corner, ymin then lowered by a
// millionth of the height). A file beyond the store's limits (200 regions,
// 6001 slots, open lines of 1100 points), an item that is not a number where a
// number belongs, or a file cut short throws IoError(62); the store is then
// left partly filled and the caller discards it.
void readAsciiMap(platform::FileSystem& files, std::string_view name, RegionStore& store);

// The circle's half-width and half-height in degrees for a radius in statute
// miles at a latitude in degrees.
struct CircleSize {
  float d1 = 0;
  float d2 = 0;
};
CircleSize milesToDegrees(float radiusMiles, float latitudeDegrees);

}  // namespace korvo::map
