#pragma once
// Assign: the statistics of all regions and of the window, the range table
// derived by the chosen method, and the counts of every range.
#include "session/session.h"

namespace korvo::thematic {

// The computation without the screen: first pass, means, second pass; then,
// with the values backed up, the window's values compacted to the front,
// sorted, their order statistics, the derivation and the window counts; then
// the values restored, all sorted, their order statistics and counts, and the
// values restored again, so that every entry holds its region's value once
// more. Uses the map's global region count and on-screen flags, the range
// basis and method of the ranges menu and the range table's rangeCount.
void computeAssign(Session& session);

}  // namespace korvo::thematic
