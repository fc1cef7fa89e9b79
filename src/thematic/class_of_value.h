#pragma once
// The class of a value under the range table: bounds R(0) >= R(1) >= ... >=
// R(N) from the top, N = rangeCount (1 to 20). Classes are numbered from the
// top here (class 1 holds the highest values). Tested in this order:
//   1. R(1) < v <= R(0)               class 1 (the top bound belongs to it)
//   2. R(N) <= v <= R(N-1)            class N (the bottom bound is inclusive)
//   3. R(k) < v <= R(k-1), k = 2..N   class k (a bound R(k) belongs to class k+1)
//   4. v >= 1E+35                     No Data
//   5. v > R(0) or v < R(N)           All Others
//   6. anything else (bounds out of order): class N, the last one tried.
#include "thematic/thematic_state.h"

namespace korvo::thematic {

enum class ValueGroup { Class, AllOthers, NoData };

struct ValueClass {
  ValueGroup group = ValueGroup::Class;
  int classFromTop = 0;  // 1 to N for ValueGroup::Class, else 0
  friend bool operator==(const ValueClass&, const ValueClass&) = default;
};

inline constexpr float kNoDataFrom = 1e35f;

ValueClass classOfValue(const RangeTable& ranges, float value);

// The class key entry of a class counted from the top: classes are keyed
// from the bottom, so class k of N takes entry N + 1 - k.
inline int classKeyEntryOf(const RangeTable& ranges, int classFromTop) {
  return ranges.rangeCount + 1 - classFromTop;
}

}  // namespace korvo::thematic
