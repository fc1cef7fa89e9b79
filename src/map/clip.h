#pragma once
// Clipping a region's rows to the screen, columns 0 to 319 and rows 0 to 199.
//
// The clipper rewrites the segment table in place: the rows that are kept
// (whole, or cut at the screen edges) are written from row 0 upwards in their
// old order; for a closed outline the border rows follow, along the stretches
// of the screen edges that lie inside the region, so that kept rows and border
// rows together enclose the visible part of the region.
//
// Where a row crosses each edge line is gathered in four edge lists, each
// opened with the corner where its edge starts when the border is walked
// clockwise. Four corner flags count, by parity, how often the outline crosses
// the vertical line through a corner beyond that corner: a flag ends set
// exactly when the corner lies inside the region.
//
// A crossing that falls exactly on an end of an edge line (a corner) is taken
// as a crossing just beside that corner, as if the outline were moved right by
// a hair: it is then either recorded in the edge list or counted for the
// corner's flag, never both and never neither, so the border still closes.
// A pair of list entries at one place gives no border row. An edge list whose
// entries cannot all be paired loses its unpaired last entry.
#include "map/segment_table.h"

namespace korvo::map {

// Clips the table's region rows; `closedOutline` adds the border rows.
void clipToScreen(SegmentTable& table, bool closedOutline);

}  // namespace korvo::map
