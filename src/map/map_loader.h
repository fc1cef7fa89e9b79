#pragma once
// Loading a map: one map file, or a list file naming up to 100 map files,
// into the map set, the region store and the per-region tables. A failed
// load leaves no map loaded.
#include <string_view>

#include "map/map_state.h"
#include "session/session.h"

namespace korvo::map {

// Loads the map named (a normalised name of the given kind; its derived
// names already set). Shows "Map File Name Error:" for a list entry of the
// wrong kind, the probe's message for a missing file, the error handler's
// message for a bad file. A map without regions loads nothing (no message).
// True when a map is loaded; the window is then the overall box with centred
// placement and its projection set up.
bool loadMap(Session& session, std::string_view name, MapFileKind kind);

// No map loaded: the set emptied (its derived names kept), the store and the
// per-region tables cleared.
void clearMap(Session& session);

// Reads map file i of the set into the store. namesOnly reads only the
// header and names of a binary file (the load pass of several map files).
// Errors coming out of it quote the file's name.
void readMapFileIntoStore(Session& session, int mapFileIndex, bool namesOnly);

}  // namespace korvo::map
