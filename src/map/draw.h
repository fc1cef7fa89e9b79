#pragma once
// Drawing one region of the region store: projection through the view window,
// the segment table, rings, visibility and clipping, and the outline on the
// screen (both planes with the second bank). Called by the map pass for every
// region of every map file.
#include "map/map_state.h"
#include "shell/session.h"

namespace korvo::map {

// Draws region `regionIndex` of the store, whose global number is
// globalOffset + regionIndex, and sets or clears its on-screen flag.
void drawRegion(Session& session, int regionIndex, int globalOffset);

// Label mode: the region's label point, computed with drawing switched off
// ((0, 0) when it has none). labelSizeIndex 0..2 moves a point region's label
// up by the character height of that size plus 2.
LabelPoint computeLabelPoint(Session& session, int regionIndex, int globalOffset, int labelSizeIndex);

}  // namespace korvo::map
