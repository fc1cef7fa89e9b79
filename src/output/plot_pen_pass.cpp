#include "output/plot_pen_pass.h"

#include <algorithm>
#include <span>
#include <string>

#include "common/text.h"
#include "map/draw.h"
#include "map/map_pass.h"
#include "map/comment_buffer.h"
#include "map/plot_hook.h"
#include "map/region_labels.h"
#include "map/region_values.h"
#include "output/shading.h"
#include "output/plot_legend.h"
#include "output/plot_pens.h"

namespace korvo::output {

namespace {

constexpr float kLastColumn = 319, kLastRow = 199;
constexpr int kLargeTitleSize = 2;
constexpr std::size_t kTitleLength = 40, kLargeTitleLength = 20, kSubtitleLength = 80;
// Title placement in pixels of the full frame: centred on column 159 for a
// page 46 (or 92 for the subtitle) characters wide.
constexpr float kCentreColumn = 159, kTitleCharacters = 46, kSubtitleCharacters = 92;
constexpr float kTitleRowPerSize = 7, kSubtitleRow = 17;
constexpr float kSubtitleSize = 0.5f;

bool outlinesInPen(const map::MapColours& o, int pen) {
  return pen == o.outlineColour || pen == o.secondColour || pen == o.lineColour || pen == o.pointColour ||
         pen == o.circleColour;
}

// The label sizes' factors of the base character size: small, medium, large.
constexpr float kLabelSizeFactors[] = {0.5f, 1, 2};
constexpr float kLabelWidthFactor = 1.12f;

void plotLabelShape(Session& session, PlotRun& run, const map::PlotLabel& label, int& sizeWritten) {
  if (!plotting(session, run)) return;
  const int size = std::clamp(label.sizeIndex, 0, 2);
  if (size != sizeWritten) {
    const float factor = kLabelSizeFactors[size];
    hpglCharacterSize(run.writer, factor * run.geometry.charWidthCm * kLabelWidthFactor,
                      factor * run.geometry.charHeightCm);
    sizeWritten = size;
  }
  plotLabelMove(run.writer, run.geometry, static_cast<float>(label.left), static_cast<float>(label.bottom));
  hpglLabel(run.writer, label.text);
  plotStopRequested(session, run);
}

}  // namespace

map::PlotSink penSink(Session& session, PlotRun& run) {
  const PlotFrame& frame = run.geometry.map;
  map::PlotSink sink;
  sink.penColour = run.penColour;
  // Escape stops a plot in every pass: after each chain of outline segments
  // (outlines, lines, circles, points), each hatch line, dot and label.
  sink.chain = [&session, &run, &frame](const map::PlotChain& chain) {
    std::span<const map::SegmentRow> draws = chain.rows;
    if (!chain.joined && !draws.empty()) {
      const map::SegmentRow& first = draws.front();
      plotMoveAndDraw(run.writer, frame, first.x1, first.y1, first.x2, first.y2);
      draws = draws.subspan(1);
    }
    plotDrawsToEnds(run.writer, frame, draws);
    plotStopRequested(session, run);
  };
  sink.penUp = [&run] { hpglPenUp(run.writer); };
  sink.hatchLine = [&session, &run, &frame](const map::PlotHatchLine& line) {
    if (line.reversed) {
      plotHatchSegment(run.writer, frame, line.x2, line.y2, line.x1, line.y1);
    } else {
      plotHatchSegment(run.writer, frame, line.x1, line.y1, line.x2, line.y2);
    }
    plotStopRequested(session, run);
  };
  sink.dot = [&session, &run, &frame](const map::PlotDot& dot) {
    plotDot(run.writer, frame, dot.x, dot.y, dot.sizePx);
    plotStopRequested(session, run);
  };
  sink.label = [&session, &run](const map::PlotLabel& label) { plotLabelShape(session, run, label, run.labelSizeWritten); };
  return sink;
}

void plotShading(Session& session, PlotRun& run) {
  const map::PlotSink sink = penSink(session, run);
  shadeAllRegions(session, &sink);
}

void plotLabelsAndComments(Session& session, PlotRun& run) {
  const map::PlotSink sink = penSink(session, run);
  const auto& labels = session.map.labels;
  run.labelSizeWritten = -1;
  if (labels.labelsShown && plotting(session, run)) map::labelAllRegions(session, map::currentLabelRun(session), &sink);
  if (labels.commentsShown && plotting(session, run)) map::drawComments(session, &sink);
}

namespace {

// The colour numbers a region's drawing uses, gathered over a pass: while it
// is one (or none), every pixel the pass draws gets that colour.
struct PassColours {
  int colour = 0;
  bool several = false;
  void add(int c) {
    if (c == 0 || c == colour) return;
    several = several || colour != 0;
    colour = c;
  }
  void add(const RegionSummary& region) {
    if (region.prepared.visibility == map::Visibility::OffScreen || !region.prepared.style.shown) return;
    if (region.regionRows) add(region.prepared.style.colour);
    if (region.borderRows) add(region.prepared.style.secondColour);
  }
};

}  // namespace

// Every outline pass of a plot draws the same lines on the screen. When the
// last one drew them all in one colour, ran to its end, and nothing has
// changed the screen since, drawing them again would set every pixel to the
// colour it has (even when the pass is cut short), so this pass only plots;
// a region that plots nothing in this pen then needs only its flags, as the
// last pass found them.
void plotOutlines(Session& session, PlotRun& run) {
  const map::PlotSink sink = penSink(session, run);
  const platform::Display& display = session.machine.display;
  const bool drawnAlready = run.outlineScreen && run.outlineScreen->shownOn(display);
  const map::ScreenDrawing screen = drawnAlready ? map::ScreenDrawing::Skip : map::ScreenDrawing::Draw;
  std::vector<RegionSummary> summaries = std::move(run.regionSummaries);
  if (!drawnAlready) summaries.clear();
  summaries.resize(map::kMaxRegions);
  PassColours colours;
  const auto plotRegion = [&](Session& s, int region, int offset, int) {
    if (!plotting(s, run)) return;
    const int global = offset + region;
    const bool numbered = global >= 0 && global < map::kMaxRegions;
    RegionSummary* summary = numbered ? &summaries[static_cast<std::size_t>(global)] : nullptr;
    if (drawnAlready && summary != nullptr && summary->known && !summary->plotsIn(sink.penColour)) {
      colours.add(*summary);
      map::noteRegionFlags(s, region, offset, summary->prepared);
      return;
    }
    map::SegmentTable table;
    const map::PreparedRegion prepared = map::prepareRegion(s, region, table);
    const RegionSummary found{true, prepared, table.regionRowCount > 0, table.rowCount > table.regionRowCount};
    colours.add(found);
    if (summary != nullptr) *summary = found;
    map::drawPreparedRegion(s, region, offset, table, prepared, &sink, screen);
  };
  const bool completed = map::runMapPass(session, map::MapPassOperation::Draw, plotRegion);
  run.outlineScreen.reset();
  run.regionSummaries.clear();
  if (completed && plotting(session, run) && !colours.several) {
    run.outlineScreen = OutlineScreen::of(display);
    run.regionSummaries = std::move(summaries);
  }
}

// The pen is lifted after the frame, so that a legend box's fill in the same
// pen does not start from the frame's corner.
void plotFrame(PlotRun& run) {
  plotRectangle(run.writer, run.geometry.full, 0, 0, kLastColumn, kLastRow);
  hpglPenUp(run.writer);
}

void plotTitles(Session& session, PlotRun& run) {
  const auto& workspace = session.shell.workspace;
  const PlotGeometry& g = run.geometry;
  const int size = session.output.options.titleSize == kLargeTitleSize ? kLargeTitleSize : 1;
  const float s = static_cast<float>(size);
  std::string title = workspace.titleLine1.substr(0, size == kLargeTitleSize ? kLargeTitleLength : kTitleLength);
  title = common::withoutTrailingBlanks(title);
  const float titleWidthCm = s * g.charWidthCm / g.mapScale;
  const float titleHeightCm = s * g.charHeightCm / g.mapScale;
  hpglCharacterSize(run.writer, titleWidthCm, titleHeightCm);
  const auto length = static_cast<float>(title.size());
  plotMove(run.writer, g.full, (1 - length * s / kTitleCharacters) * kCentreColumn, kTitleRowPerSize * s);
  hpglLabel(run.writer, title);
  // Escape stops the plot after the title and after each character of the subtitle.
  if (plotStopRequested(session, run) || size != 1) return;
  const std::string subtitle = common::withoutTrailingBlanks(workspace.titleLine2.substr(0, kSubtitleLength));
  plotMove(run.writer, g.full, (1 - static_cast<float>(subtitle.size()) / kSubtitleCharacters) * kCentreColumn,
           kSubtitleRow);
  hpglCharacterSize(run.writer, kSubtitleSize * titleWidthCm, kSubtitleSize * titleHeightCm);
  for (const char c : subtitle) {
    hpglLabel(run.writer, std::string(1, c));
    if (plotStopRequested(session, run)) return;
  }
}

void runPenPass(Session& session, PlotRun& run, int penColour) {
  run.penColour = penColour;
  const PlotOptions& o = session.output.options;
  // A shading pass draws only in the pattern colours: other pens skip it.
  const std::vector<int> shading = shadingPens(session);
  if (std::find(shading.begin(), shading.end(), penColour) != shading.end() && plotting(session, run)) {
    plotShading(session, run);
  }
  if (outlinesInPen(session.map.colours, penColour) && plotting(session, run)) plotOutlines(session, run);
  if (penColour == o.labelColour && plotting(session, run)) plotLabelsAndComments(session, run);
  if (!plotting(session, run)) return;
  if (penColour == o.frameColour) {
    plotFrame(run);
    if (plotStopRequested(session, run)) return;
  }
  if (penColour == o.titleColour && o.plotLayout != 0) plotTitles(session, run);
  if (plotting(session, run)) plotLegend(session, run);
}

}  // namespace korvo::output
