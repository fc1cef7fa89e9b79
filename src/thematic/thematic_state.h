#pragma once
// The records of the thematic data: the value array, the range table and the
// loaded variable.
#include <array>
#include <string>
#include <vector>

#include "thematic/value_array.h"

namespace korvo::thematic {

inline constexpr int kRangeBoundStorage = 24;

struct RangeTable {
  int rangeCount = 1;                             // n, 1 to 20 through the menu
  std::array<float, kRangeBoundStorage> bounds{};  // R(0) top .. R(n) bottom
  float hi = 0;                                   // classification top and bottom of the last Assign or Load
  float lo = 0;
};

// The ranges menu sets the count (1 to 20 there).
inline void setRangeCount(RangeTable& ranges, int count) { ranges.rangeCount = count; }

struct ThematicState {
  ValueArray values;
  std::vector<float> backupCopy;  // the regions' values while a map above 2500 regions is sorted
  RangeTable ranges;
  bool rangeTextsOn = false;
  bool variableLoaded = false;
};

}  // namespace korvo::thematic
