#pragma once
// A plot in progress: the HP-GL writer with its geometry, the pen now in the
// plotter, and whether the user stopped the plot with Escape. The plot command
// makes one for each plot; the pen pass and the drawing routines that emit
// plotter output while the plotting flag is on write through it.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "map/draw.h"
#include "output/hpgl_writer.h"
#include "platform/display.h"
#include "session/session.h"

namespace korvo::output {

// A region as an outline pass prepared it: enough to know, in a later pass
// that leaves the screen alone, whether it plots anything in that pen.
struct RegionSummary {
  bool known = false;
  map::PreparedRegion prepared;
  bool regionRows = false;  // rows of the region itself, in its colour
  bool borderRows = false;  // rows along the screen edges, in the second colour
  bool plotsIn(int pen) const {
    return (regionRows && prepared.style.colour == pen) || (borderRows && prepared.style.secondColour == pen);
  }
};

// The screen as an outline pass of the plot left it, kept when that pass
// drew every line in one colour and ran to its end (plot_pen_pass.cpp).
struct OutlineScreen {
  std::array<std::uint8_t, platform::kBankBytes> bankB, bankA;
  bool cpuSeesSecondBank = false;
  platform::VideoMode mode = platform::VideoMode::Graphics;

  static OutlineScreen of(const platform::Display& display) {
    return {display.bankB, display.bankA, display.cpuSeesSecondBank, display.mode};
  }
  bool shownOn(const platform::Display& display) const {
    return mode == display.mode && cpuSeesSecondBank == display.cpuSeesSecondBank && bankB == display.bankB &&
           bankA == display.bankA;
  }
};

struct PlotRun {
  HpglWriter writer;
  PlotGeometry geometry;
  int penColour = 0;     // the colour of the pen in the plotter; 0 before the first pen
  bool stopped = false;  // Escape during a fill or a label: nothing more is written
  int labelSizeWritten = -1;  // the label size of the last character size line of this pass
  std::optional<OutlineScreen> outlineScreen;  // after the last outline pass, when it can be trusted
  std::vector<RegionSummary> regionSummaries;  // by global region, from the last outline pass that ran to its end
};

// Looks for a waiting Escape (the key is read, as any key typed during a plot
// is); once seen the run is stopped and the plotting flag cleared, so that
// the drawing runs on to its end without output.
bool plotStopRequested(Session& session, PlotRun& run);

// True while output goes to the plotter: the plotting flag is on and the run
// has not been stopped (nor switched off by a device error).
bool plotting(const Session& session, const PlotRun& run);

}  // namespace korvo::output
