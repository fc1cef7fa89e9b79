#pragma once
// Region stepping of the label-point cursor (Ctrl-Left and Ctrl-Right while
// the map cursor is in RegionMarking).
//
// A region is a map file index and a region number within that file.
#include <optional>

#include "session/session.h"

namespace korvo::map {

// Steps from a region by `step` (-1 or +1) to the previous or next region in
// map-file and region order, wrapping round all regions, reading another map
// file into the region store when the step enters it. The first region that
// would get a label (on screen, non-empty text, label point not (0, 0)) comes
// back, with the cursor box round its label box, one pixel larger on every
// side. Nothing when no region qualifies within one full turn.
std::optional<shell::MarkedRegion> stepLabelledRegion(Session& session, int mapFile, int region, int step);

}  // namespace korvo::map
