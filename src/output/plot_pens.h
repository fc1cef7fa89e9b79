#pragma once
// The pens of a plot and their groups.
//
// Pen list: the distinct colours 1 to 15 in use, sorted ascending: with a
// shaded map the family colours of the class patterns (classes N down to 1,
// then All Others and No Data where they are shaded), then the colours of the
// Options pen rows 0 to 8 (0 to 6 when the plot is the map only). Colour 0 is
// never a pen.
//
// Pen groups: the plotter holds `stalls` pens at once; the list is plotted in
// groups of that many, pen n of a group in stall n.
#include <span>
#include <vector>

#include "session/session.h"

namespace korvo::output {

std::vector<int> penList(const Session& session);
// The colours of the class patterns alone (empty when the map is not shaded):
// the pens a shading pass can draw in.
std::vector<int> shadingPens(const Session& session);

// The group that starts at pen `first` of the list.
std::span<const int> penGroup(std::span<const int> pens, std::size_t first, int stalls);

}  // namespace korvo::output
