#pragma once
// The seam between map drawing and the plotter. While a plot is produced the
// plot command installs a sink for the pen now in the plotter; every segment
// that drawing puts on the screen in that pen's colour is then also handed to
// the sink, in screen pixels (reals, before rounding), and the sink's writer
// turns it into plotter units and HP-GL:
//
// - a segment that does not start where the previous one ended, the first of
//   a region, and every border segment: written as the move and draw
//   "pu;pa" x1 "," y1 ";pd;pa" x2 "," y2 ";";
// - a segment that continues the previous one: written as the draw
//   "pa" x2 "," y2 ";";
// - after a region that sent segments: penUp, written as "pu;".
// The segments reach the sink in chains, one call for each run of table rows
// in which every row continues the one before it, so that a region costs a
// call per ring rather than one per segment.
//
// Shading, labels and comments hand their shapes to the sink as well, each
// only when its colour is the sink's pen (the writer owns their HP-GL):
// - a hatch line of a fill, ends in screen pixels; `reversed` on every other
//   scan line, so that the writer puts the second end first and the pen
//   zig-zags;
// - a dot of the dot density at its point, with the dot size in pixels (0:
//   a single dot, otherwise a circle of that radius);
// - a label or a comment row: its text with the box it stands in on the
//   screen (left, top, bottom in pixels) and its label size.
//
// Without a sink (no plot in progress) nothing is sent.
#include <functional>
#include <span>
#include <string>

#include "map/segment_table.h"

namespace korvo::map {

// A chain of segments: rows of the table, in screen pixels, each after the
// first starting where the one before it ended (a border row is a chain of its
// own). `joined`: the first row continues the previous chain as well (a ring
// that starts where the one before it closed).
struct PlotChain {
  std::span<const SegmentRow> rows;  // in the sink's pen
  bool joined = false;
};

struct PlotHatchLine {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen pixels
  int colour = 0;
  bool reversed = false;  // write (x2, y2) first
};

struct PlotDot {
  float x = 0, y = 0;  // screen pixels
  float sizePx = 0;    // 0: one dot; otherwise the radius
  int colour = 0;
};

struct PlotLabel {
  int left = 0, top = 0, bottom = 0;  // the text's box on the screen, pixels
  std::string text;
  int sizeIndex = 1;  // 0 small, 1 medium, 2 large
};

struct PlotSink {
  int penColour = 0;  // the colour number of the pen in the plotter; 0 sends nothing
  std::function<void(const PlotChain&)> chain;
  std::function<void()> penUp;
  std::function<void(const PlotHatchLine&)> hatchLine;
  std::function<void(const PlotDot&)> dot;
  std::function<void(const PlotLabel&)> label;
};

// Hands the table's rows of the sink's pen to the sink: region rows in
// `outlineColour`, border rows in `secondColour`, suppressed rows never.
void plotSegments(const PlotSink& sink, const SegmentTable& table, int outlineColour, int secondColour);

// The other shapes, each sent only when the sink has a hook for it and, for
// hatch lines and dots, when their colour is the sink's pen.
void plotHatchLine(const PlotSink& sink, const PlotHatchLine& line);
void plotDot(const PlotSink& sink, const PlotDot& dot);
void plotLabel(const PlotSink& sink, const PlotLabel& label);

}  // namespace korvo::map
