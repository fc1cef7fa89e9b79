#pragma once
// The pen pass: everything of one colour, while that pen is in the plotter,
// in this order: the shading, the outlines (one pass of the map for the pen
// when any of the outline, second, line, point and circle colours is the
// pen's), the labels and the comments (the label colour), the frame round the
// whole picture, the title and subtitle, and the legend.
#include "output/plot_run.h"
#include "session/session.h"

namespace korvo::output {

void runPenPass(Session& session, PlotRun& run, int penColour);

// The parts of the pass, for the pass and its tests.
void plotOutlines(Session& session, PlotRun& run);
void plotFrame(PlotRun& run);
void plotTitles(Session& session, PlotRun& run);

}  // namespace korvo::output
