#pragma once
// Dot density: a number of dots proportional to a region's value, scattered
// at random inside its outline.
//
// The count is |value / dot value| rounded to the nearest whole number,
// halves away from zero (2.5 gives 3, and so does -2.5). Candidates are drawn
// uniformly over the region's extent from the program's one random generator
// (a fixed start seed, never reseeded, so a run repeats its placements and a
// redraw continues the sequence); a candidate counts when it lies inside the
// outline: the number of rows with xa < x < xb (strictly) whose line lies
// above the point (m x + b < y) is odd. A region of no area never takes a
// candidate, so each dot gives up after a bounded number of tries.
#include "map/plot_hook.h"
#include "map/segment_table.h"
#include "session/session.h"

namespace korvo::output {

inline constexpr int kDotTriesPerDot = 1000;

int dotCount(float value, float dotValue);

// True when (x, y) lies inside the rows of the table (unrotated, as drawing
// leaves them; suppressed rows never count).
bool insideOutline(const map::SegmentTable& table, float x, float y);

struct DotOptions {
  int colour = 0;
  float dotSizePx = 0;  // the screen radius is this rounded; 0 a single pixel
  const map::PlotSink* plotSink = nullptr;
  // The legend boxes: every row counts for the extent, also a box standing
  // left of the map (the plotted legend on the left lies at negative columns).
  bool everyRowCounts = false;
};

// Places `count` dots inside the table's outline and draws them; returns the
// number placed. An outline of two rows or fewer, or colour 0, gets none.
int placeDots(Session& session, const map::SegmentTable& table, int count, const DotOptions& options);

}  // namespace korvo::output
