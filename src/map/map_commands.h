#pragma once
// The map commands of the function keys.
#include "session/session.h"

namespace korvo::map {

void mapFileCommand(Session& session);      // F9 "Map File : Load or Save?"
void zoomCommand(Session& session);         // F3 "Zoom : In, Out, Restore, Load or Save?"
void screenImageCommand(Session& session);  // F4 "Screen Image : Load or Save?"
void labelCommand(Session& session);        // F6 "Label with : Names, Data or Comments?"

// Hidden code 253: every region counts as in the window, and the next redraw
// of the map runs no map pass.
void markAllRegionsOnScreen(Session& session);

// Hidden code 250: the next Zoom In stops before it zooms.
void stopNextZoomIn(Session& session);

}  // namespace korvo::map
