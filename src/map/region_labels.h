#pragma once
// Labelling the regions of the map: the map pass with the label operation,
// one region at a time (F6 and the plot), and the placement that region
// stepping repeats without drawing.
#include <optional>
#include <span>

#include "common/number_text.h"
#include "map/labels.h"
#include "map/plot_hook.h"
#include "session/session.h"

namespace korvo::map {

// What a labelling writes and how.
struct LabelRun {
  LabelKind kind = LabelKind::Names;
  int sizeIndex = 1;
  std::span<const float> values;  // the value array by global region number (data labels)
  common::NumberStyle style = common::NumberStyle::Plain;
};

// The label of region `regionIndex` of the store (global number globalOffset +
// regionIndex), placed but not drawn: nothing unless the region is on the
// screen; its label point computed first when the points are not computed for
// this view; nothing for an empty text or a point (0, 0). A label shifted
// inside the screen has its point stored again.
struct PlacedLabel {
  LabelBox box;
  std::string text;
  int global = 0;
};
std::optional<PlacedLabel> placeRegionLabel(Session& session, const LabelRun& run, int regionIndex, int globalOffset);

// Places the label and draws it when the region is selected; while a plot is
// produced (plotSink given) a selected region's label goes to the plotter
// instead of the screen.
void labelRegion(Session& session, const LabelRun& run, int regionIndex, int globalOffset, const PlotSink* plotSink);

// The map pass with the label operation over every map file with a region on
// the screen; afterwards the label points count as computed. False when a read
// failed (the error handler has dealt with it).
bool labelAllRegions(Session& session, const LabelRun& run, const PlotSink* plotSink = nullptr);

}  // namespace korvo::map
