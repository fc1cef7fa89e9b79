#pragma once
// Drawing one region of the region store: projection through the view window,
// the segment table, rings, visibility and clipping, and the outline on the
// screen (both planes with the second bank). Called by the map pass for every
// region of every map file.
//
// Visibility: a region whose screen box lies wholly off the screen has its
// on-screen flag cleared and is not drawn; one wholly within columns 0 to 319
// and rows 0 to 199 has its flag set and is drawn as it is; any other has its
// flag cleared and is drawn clipped. The flag follows the box whatever the
// colours: a region drawn in colour 0 is in or out of the window all the same.
#include "map/map_state.h"
#include "map/plot_hook.h"
#include "map/region_geometry.h"
#include "map/segment_table.h"
#include "session/session.h"

namespace korvo::map {

// Draws region `regionIndex` of the store, whose global number is
// globalOffset + regionIndex, and sets or clears its on-screen flag.
void drawRegion(Session& session, int regionIndex, int globalOffset);

// The same while a plot is produced: the segments of the sink's pen are also
// handed to `plotSink` (nullptr: the screen only).
void drawRegion(Session& session, int regionIndex, int globalOffset, const PlotSink* plotSink);

// Label mode: the region's label point, computed with drawing switched off
// ((0, 0) when it has none), and stored in the label-point table.
// labelSizeIndex 0..2 moves a point region's label up by the character height
// of that size plus 2.
LabelPoint computeLabelPoint(Session& session, int regionIndex, int globalOffset, int labelSizeIndex);

// A region made ready for drawing or filling: its style, its screen box and
// its visibility, with its rows in the table: clipped (border rows added for
// an outline) when it lies across the screen edges, as projected otherwise.
// Shading builds its fills on this; a region off the screen needs nothing.
struct PreparedRegion {
  RegionStyle style;
  ScreenBox box;
  Visibility visibility = Visibility::OffScreen;
};
PreparedRegion prepareRegion(const Session& session, int regionIndex, SegmentTable& table);

// drawRegion for a region already prepared into `table` (which stays as it is).
// With ScreenDrawing::Skip the screen is left as it is (the flags and the plot
// sink are served all the same): for a plot pass that would draw on the screen
// only what is there already.
enum class ScreenDrawing { Draw, Skip };
// The flags that drawing a prepared region sets (on screen, and the label
// point cleared for a region switched off); false for an index the store does
// not hold, which drawing passes over.
bool noteRegionFlags(Session& session, int regionIndex, int globalOffset, const PreparedRegion& region);
void drawPreparedRegion(Session& session, int regionIndex, int globalOffset, const SegmentTable& table,
                        const PreparedRegion& region, const PlotSink* plotSink,
                        ScreenDrawing screen = ScreenDrawing::Draw);

}  // namespace korvo::map
