#pragma once
// The seam between map drawing and the plotter. While a plot is produced the
// plot command installs a sink for the pen now in the plotter; every segment
// that drawing puts on the screen in that pen's colour is then also handed to
// the sink, in screen pixels (reals, before rounding), and the sink's writer
// turns it into plotter units and HP-GL:
//
// - a segment that does not start where the previous one ended, the first of
//   a region, and every border segment: joined = false, written as the move
//   and draw "pu;pa" x1 "," y1 ";pd;pa" x2 "," y2 ";";
// - a segment that continues the previous one: joined = true, written as the
//   draw "pa" x2 "," y2 ";";
// - after a region that sent segments: penUp, written as "pu;".
//
// Without a sink (no plot in progress) nothing is sent.
#include <functional>

#include "map/segment_table.h"

namespace korvo::map {

struct PlotSegment {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen pixels
  int colour = 0;
  bool joined = false;
};

struct PlotSink {
  int penColour = 0;  // the colour number of the pen in the plotter; 0 sends nothing
  std::function<void(const PlotSegment&)> segment;
  std::function<void()> penUp;
};

// Hands the table's rows of the sink's pen to the sink: region rows in
// `outlineColour`, border rows in `secondColour`, suppressed rows never.
void plotSegments(const PlotSink& sink, const SegmentTable& table, int outlineColour, int secondColour);

}  // namespace korvo::map
