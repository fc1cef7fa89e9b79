#pragma once
// The pen pass: everything of one colour, while that pen is in the plotter,
// in this order: the shading, the outlines (one pass of the map for the pen
// when any of the outline, second, line, point and circle colours is the
// pen's), the labels and the comments (the label colour), the frame round the
// whole picture, the title and subtitle, and the legend.
#include "map/plot_hook.h"
#include "output/plot_run.h"
#include "session/session.h"

namespace korvo::output {

void runPenPass(Session& session, PlotRun& run, int penColour);

// The sink of the pen now in the plotter: outline segments, hatch lines and
// dots through the map frame, labels and comment rows through the label
// transform (a character size line before the first label of each size);
// Escape is looked for after every chain of outline segments, hatch line, dot
// and label (and by the pass after the frame and each title text).
map::PlotSink penSink(Session& session, PlotRun& run);

// The parts of the pass, for the pass and its tests.
void plotShading(Session& session, PlotRun& run);
void plotOutlines(Session& session, PlotRun& run);
void plotLabelsAndComments(Session& session, PlotRun& run);
void plotFrame(PlotRun& run);
void plotTitles(Session& session, PlotRun& run);

}  // namespace korvo::output
