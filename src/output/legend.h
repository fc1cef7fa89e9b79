#pragma once
// Drawing the legend and titles on the map screen (F8 D, and at the end of
// the pattern assignment): the layout of legend_layout.h drawn with the
// program's own fill, each box's outline in the boundary colour first, then
// family 1 (ten dots by the dot method) and family 2.
#include "output/legend_layout.h"
#include "session/session.h"

namespace korvo::output {

// Fills a legend box with one pattern as the screen legend does.
void drawLegendBox(Session& session, const LegendBox& box, int boundaryColour, bool dots);

// Shows the map screen if it is not shown, draws titles and legend, and
// leaves the map cursor reset to the whole screen.
void drawLegendAndTitles(Session& session);

}  // namespace korvo::output
