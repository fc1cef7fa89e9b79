#pragma once
// The map pass: the one loop over the map files of the loaded map that
// loading, redrawing, shading and labelling share. For each map file in order
// the region store is filled (from disk when several map files are loaded or
// while loading; a single map file stays in the store after loading) and
// every region is handed to the operation with its number within the file and
// the file's global offset (the region total of the files before it).
//
// Outside loading, a map file whose box lies wholly outside the view window
// is skipped unread and the on-screen flags of its regions are cleared.
#include <functional>

#include "map/map_state.h"
#include "session/session.h"

namespace korvo::map {

enum class MapPassOperation : int { Load = 0, Draw = 1, Shade = 2, Label = 3 };

// One region of the store: its number within the map file in the store, the
// file's global offset and the file's number within the map.
using RegionOperation = std::function<void(Session& session, int regionIndex, int globalOffset, int mapFileIndex)>;

// Runs the pass. Draw without an operation of its own draws every region
// with drawRegion. Label reads a map file only when one of its regions has
// its on-screen flag set, and then hands every region of that file to the
// operation. Returns false when a read failed: the error handler has dealt
// with it and the pass was abandoned.
bool runMapPass(Session& session, MapPassOperation op, const RegionOperation& operation = {});

// True when the file's box lies wholly outside the window (internal coordinates).
bool outsideWindow(const MapFileEntry& file, const ViewWindow& window);

// The redraw after a change of the view (Zoom In, Out, Restore, Load and the
// loading of a map): the map is no longer shaded (for the plot too), every
// region selected, the projection set up, the map
// screen cleared and set up anew unless a plot is being produced, the map
// drawn (unless hidden code 253 asked to skip this pass, once), the zoom box
// reset to the whole screen.
void redrawView(Session& session);

}  // namespace korvo::map
