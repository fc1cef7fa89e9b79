#include "map/plot_hook.h"

#include <cstddef>

namespace korvo::map {

void plotSegments(const PlotSink& sink, const SegmentTable& table, int outlineColour, int secondColour) {
  if (sink.penColour == 0 || !sink.segment) return;
  bool sent = false;
  float lastX = 0, lastY = 0;
  for (int i = 0; i < table.rowCount; ++i) {
    const SegmentRow& row = table.rows[static_cast<std::size_t>(i)];
    const bool border = isBorderRow(table, i);
    const int colour = border ? secondColour : outlineColour;
    if (colour != sink.penColour || isSuppressed(row)) continue;
    const bool joined = sent && !border && row.x1 == lastX && row.y1 == lastY;
    sink.segment({row.x1, row.y1, row.x2, row.y2, colour, joined});
    sent = true;
    lastX = row.x2;
    lastY = row.y2;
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
