#pragma once
// The plot itself, once its target is known (F2 "P" asks for it): the page
// and transform of the Device settings and the Size placement, "in;", the pen
// list (written for a plot file), the pen groups with their reload screens
// (not for a file), a pen pass per pen, and the final park unless the plot was
// stopped. Beeps twice, clears the plotting flag and closes the output; after
// Escape help screen 1 is shown.
#include "output/plot_output.h"
#include "session/session.h"

namespace korvo::output {

void plotTo(Session& session, const PlotTarget& target);

}  // namespace korvo::output
