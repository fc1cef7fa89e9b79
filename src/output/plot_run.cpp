/*
 * Plot output ends at the first Escape seen, through a flag that the run keeps.
 */
#include "output/plot_run.h"

#include "platform/key.h"

namespace korvo::output {

bool plotStopRequested(Session& session, PlotRun& run) {
  // Once stopped, no further key is looked for.
  if (run.stopped) return true;
  if (!platform::escapeWaiting(session.machine.host)) return false;
  run.stopped = true;
  map::setPlotting(session.map, false);
  return true;
}

bool plotting(const Session& session, const PlotRun& run) { return session.map.plotting && !run.stopped; }

}  // namespace korvo::output
