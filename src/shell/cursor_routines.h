#pragma once
// The cursor routines behind the dispatch table of cursor_dispatch.cpp, one
// set per kind of screen. Only the cursor files use them.
#include "session/session.h"
#include "shell/cursor.h"

namespace korvo::shell::detail {

// The map screen.
void mapCursorUp(Session& session, CursorStep step);
void mapCursorDown(Session& session, CursorStep step);
void mapCursorLeft(Session& session, CursorStep step);
void mapCursorRight(Session& session, CursorStep step);
// RegionMarking: box and label point moved together (dx, dy one of -1, 0, 1).
void moveMarkedRegion(Session& session, int dx, int dy);
// Ctrl-Left / Ctrl-Right in RegionMarking.
void stepMarkedRegion(Session& session, int step);
// Ctrl-Left / Ctrl-Right in CursorBox once labels are drawn for this view:
// RegionMarking at the last / first labelled region (nothing when none is).
void enterRegionMarking(Session& session, int step);

// The Options, Device and ranges menus.
void fieldMenuUp(Session& session);
void fieldMenuDown(Session& session);
void fieldMenuLeft(Session& session);
void fieldMenuRight(Session& session);

// The range-value fields of the statistics screen.
void rangeValuesLeft(Session& session);
void rangeValuesRight(Session& session);

// The variable list.
void variableListUp(Session& session);
void variableListDown(Session& session);

}  // namespace korvo::shell::detail
