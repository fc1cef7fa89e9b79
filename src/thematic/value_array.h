#pragma once
// The value array: the loaded data variable, one single-precision real per
// region, indexed by global region number (a region's number within its map
// file plus the region counts of the map files before it). A region without a
// value holds the no-data marker 1E+36; any value above 1E+35 is no data for
// the statistics.
//
// The array has 5252 entries; the program uses entries 0 to 5000 at most: the
// regions, and while the statistics run, the backup of a map of up to 2500
// regions in entries 2500 to 5000 (see value_backup.h). Other modules read it
// with getValue and change it with putValue and swapValues only.
#include <array>
#include <span>

#include "common/number_text.h"

namespace korvo::thematic {

inline constexpr int kValueArrayEntries = 5252;
inline constexpr float kNoDataMarker = 1e36f;
using common::kNoDataAbove;

struct ValueArray {
  ValueArray() { entries.fill(kNoDataMarker); }
  std::array<float, kValueArrayEntries> entries;
};

inline bool isNoData(float value) { return value > kNoDataAbove; }
inline bool isValueIndex(int index) { return index >= 0 && index < kValueArrayEntries; }

// Get: entry index; an index outside the array reads as no data.
float getValue(const ValueArray& values, int index);
// Put: stores value into entry index; an index outside the array stores nothing.
void putValue(ValueArray& values, float value, int index);
// Swap: exchanges entries i and j (both inside the array, else nothing happens).
void swapValues(ValueArray& values, int i, int j);
// Entries first to last, inclusive, filled with value (clamped to the array).
void fillValues(ValueArray& values, int first, int last, float value);

// Sort(last): entries 0 to last into ascending order, in place, by the
// non-recursive quicksort of the statistics: first from largest to smallest
// with a stack of bounds (13 entries at most are used), then reversed.
// Entries without NaN or minus zero have only one ascending order, which a
// radix sort reaches faster; the others take the quicksort itself. Sort(0)
// and Sort(-1) change nothing. No-data markers, being the largest values, end
// at the top indexes.
void sortValues(ValueArray& values, int last);

}  // namespace korvo::thematic
