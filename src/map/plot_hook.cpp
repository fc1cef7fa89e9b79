#include "map/plot_hook.h"

#include <algorithm>
#include <cstddef>

namespace korvo::map {

namespace {

// `next` continues `previous`: it is drawn and starts where `previous` ended.
bool continues(const SegmentRow& previous, const SegmentRow& next) {
  return next.x1 == previous.x2 && next.y1 == previous.y2 && !isSuppressed(next);
}

// The end of the chain that starts at row `start`: the region rows after it
// while each continues the one before (a border row is a chain of its own).
int chainEnd(const SegmentTable& table, int start, int end) {
  const int last = std::min(end, table.regionRowCount);
  int i = start + 1;
  while (i < last && continues(table.rows[static_cast<std::size_t>(i - 1)], table.rows[static_cast<std::size_t>(i)])) {
    ++i;
  }
  return i;
}

}  // namespace

void plotSegments(const PlotSink& sink, const SegmentTable& table, int outlineColour, int secondColour) {
  if (sink.penColour == 0 || !sink.chain) return;
  // The region rows are in the outline colour, the border rows after them in
  // the second colour: only the rows of the pen are looked at.
  const int first = outlineColour == sink.penColour ? 0 : table.regionRowCount;
  const int end = secondColour == sink.penColour ? table.rowCount : table.regionRowCount;
  bool sent = false;
  float lastX = 0, lastY = 0;  // where the last row sent ends
  for (int i = first; i < end;) {
    const SegmentRow& row = table.rows[static_cast<std::size_t>(i)];
    if (isSuppressed(row)) {
      ++i;
      continue;
    }
    const bool joined = sent && !isBorderRow(table, i) && row.x1 == lastX && row.y1 == lastY;
    const int stop = chainEnd(table, i, end);
    sink.chain({{&row, static_cast<std::size_t>(stop - i)}, joined});
    sent = true;
    lastX = table.rows[static_cast<std::size_t>(stop - 1)].x2;
    lastY = table.rows[static_cast<std::size_t>(stop - 1)].y2;
    i = stop;
  }
  if (sent && sink.penUp) sink.penUp();
}

void plotHatchLine(const PlotSink& sink, const PlotHatchLine& line) {
  if (sink.penColour != 0 && line.colour == sink.penColour && sink.hatchLine) sink.hatchLine(line);
}

void plotDot(const PlotSink& sink, const PlotDot& dot) {
  if (sink.penColour != 0 && dot.colour == sink.penColour && sink.dot) sink.dot(dot);
}

void plotLabel(const PlotSink& sink, const PlotLabel& label) {
  if (sink.label) sink.label(label);
}

}  // namespace korvo::map
