#pragma once
// Region stepping of the label-point cursor (Ctrl-Left and Ctrl-Right while
// the map cursor is in RegionMarking).
//
// The current region is MapCursor::regionMapFile and MapCursor::regionNumber
// (map file index and region number within that file).
#include "session/session.h"

namespace korvo::map {

// Steps by `step` (-1 or +1) to the previous or next region in map-file and
// region order, wrapping round all regions, reading another map file into the
// region store when the step enters it. The first region that would get a
// label (on screen, non-empty text, label point not (0, 0)) becomes the
// current region and the cursor box is set round its label box, one pixel
// larger on every side; returns true. When no region qualifies within one full
// turn, the current region and the box stay as they were; returns false.
bool stepLabelledRegion(Session& session, int step);

}  // namespace korvo::map
