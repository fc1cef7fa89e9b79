/*
 * Tests a value against the range bounds in a fixed order, where the first match wins.
 */
#include "thematic/class_of_value.h"

#include <algorithm>
#include <cstddef>

namespace korvo::thematic {

namespace {

float bound(const RangeTable& ranges, int k) { return ranges.bounds[static_cast<std::size_t>(k)]; }

}  // namespace

ValueClass classOfValue(const RangeTable& ranges, float v) {
  const int n = std::clamp(ranges.rangeCount, 1, kRangeBoundStorage - 1);
  // With bounds 30, 20, 10, the value 20 fails here and falls to class 2, as does 10.
  if (bound(ranges, 1) < v && v <= bound(ranges, 0)) return {ValueGroup::Class, 1};
  if (bound(ranges, n) <= v && v <= bound(ranges, n - 1)) return {ValueGroup::Class, n};
  for (int k = 2; k <= n; ++k) {
    if (bound(ranges, k) < v && v <= bound(ranges, k - 1)) return {ValueGroup::Class, k};
  }
  if (v >= kNoDataFrom) return {ValueGroup::NoData, 0};
  if (v > bound(ranges, 0) || v < bound(ranges, n)) return {ValueGroup::AllOthers, 0};
  // A NaN fails every comparison and also ends here.
  return {ValueGroup::Class, n};
}

}  // namespace korvo::thematic
