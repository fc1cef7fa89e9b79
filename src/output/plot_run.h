#pragma once
// A plot in progress: the HP-GL writer with its geometry, the pen now in the
// plotter, and whether the user stopped the plot with Escape. The plot command
// makes one for each plot; the pen pass and the drawing routines that emit
// plotter output while the plotting flag is on write through it.
#include "output/hpgl_writer.h"
#include "session/session.h"

namespace korvo::output {

struct PlotRun {
  HpglWriter writer;
  PlotGeometry geometry;
  int penColour = 0;     // the colour of the pen in the plotter; 0 before the first pen
  bool stopped = false;  // Escape during a fill or a label: nothing more is written
  int labelSizeWritten = -1;  // the label size of the last character size line of this pass
};

// Looks for a waiting Escape (the key is read, as any key typed during a plot
// is); once seen the run is stopped and the plotting flag cleared, so that
// the drawing runs on to its end without output.
bool plotStopRequested(Session& session, PlotRun& run);

// True while output goes to the plotter: the plotting flag is on and the run
// has not been stopped (nor switched off by a device error).
bool plotting(const Session& session, const PlotRun& run);

}  // namespace korvo::output
