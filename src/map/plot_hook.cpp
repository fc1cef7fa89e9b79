#include "map/plot_hook.h"

#include <cstddef>

namespace korvo::map {

namespace {

// The rows of the sink's pen, gathered into chains and handed on a chain at a time.
class ChainGathering {
 public:
  ChainGathering(const PlotSink& sink, const SegmentTable& table) : sink_(sink), table_(table) {}

  // Row `i` is plotted: it continues the open chain, or starts a new one.
  void add(int i, bool joined) {
    if (!joined || start_ < 0) {
      handOn(i);
      start_ = i;
      startJoined_ = joined;
    }
  }
  // The chain open before row `end` is complete.
  void handOn(int end) {
    if (start_ < 0) return;
    const auto first = table_.rows.begin() + start_;
    sink_.chain({{first, static_cast<std::size_t>(end - start_)}, sink_.penColour, startJoined_});
    start_ = -1;
  }

 private:
  const PlotSink& sink_;
  const SegmentTable& table_;
  int start_ = -1;  // the first row of the open chain; -1 for none
  bool startJoined_ = false;
};

}  // namespace

void plotSegments(const PlotSink& sink, const SegmentTable& table, int outlineColour, int secondColour) {
  if (sink.penColour == 0 || !sink.chain) return;
  // The region rows are in the outline colour, the border rows after them in
  // the second colour: only the rows of the pen are looked at.
  const int first = outlineColour == sink.penColour ? 0 : table.regionRowCount;
  const int end = secondColour == sink.penColour ? table.rowCount : table.regionRowCount;
  ChainGathering chains(sink, table);
  bool sent = false;
  float lastX = 0, lastY = 0;
  for (int i = first; i < end; ++i) {
    const SegmentRow& row = table.rows[static_cast<std::size_t>(i)];
    if (isSuppressed(row)) {
      chains.handOn(i);
      continue;
    }
    chains.add(i, sent && !isBorderRow(table, i) && row.x1 == lastX && row.y1 == lastY);
    sent = true;
    lastX = row.x2;
    lastY = row.y2;
  }
  chains.handOn(end);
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
