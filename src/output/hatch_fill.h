#pragma once
// Filling a region's outline with one family of parallel hatch lines, by the
// rotated scan lines of map/scan_lines.h: angle a turns the rows by a degrees
// (so 0 gives vertical lines on the screen, 90 horizontal ones, 45 lines from
// lower left to upper right, 135 from upper left to lower right), and the scan
// lines stand `spacing + 0.0002` pixels apart, times the plot density factor
// on the plotter. Each scan line's crossings are paired from the top into
// hatch segments; every segment is drawn in the family's colour on the screen
// and, while a plot is produced, handed to the plotter in the pen of that
// colour, every other scan line with its ends the other way round so that the
// pen zig-zags.
//
// A spacing of 0 is filled as spacing 1, a solid fill, rather than with
// thousands of scan lines per pixel.
#include "map/plot_hook.h"
#include "map/segment_table.h"
#include "output/pattern_table.h"
#include "session/session.h"

namespace korvo::output {

inline constexpr float kSpacingOffsetPx = 0.0002f;

struct HatchFillOptions {
  bool everyRowCounts = false;   // the legend boxes: every row counts for the extent
  float spacingFactor = 1;       // the plot density factor while plotting
  const map::PlotSink* plotSink = nullptr;
};

// The scan-line spacing of a family.
float hatchSpacingPx(const HatchFamily& family, float spacingFactor);

// Fills the rows of the table (which the fill rewrites) with the family; a
// family of colour 0 draws nothing. Returns the number of hatch segments.
int hatchFill(Session& session, map::SegmentTable& table, const HatchFamily& family, const HatchFillOptions& options);

}  // namespace korvo::output
