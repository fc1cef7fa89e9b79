/*
 * Plots the legend in pieces, since it is run once for each pen and a pen may draw only its own
 * parts. plotLegend collects the entries and works out the layout afresh in each pass, then goes
 * through the boxes in the same order. Outlines, heading, texts and leader lines come out only
 * when the pen in hand is the legend colour, while the fills are tried in every pass and drop the
 * families of other pens. Positions are in map pixels, which the run's map frame turns into
 * plotter coordinates.
 */
#include "output/plot_legend.h"

#include <algorithm>
#include <vector>

#include "common/number_format.h"
#include "common/text.h"
#include "map/segment_table.h"
#include "output/dot_density.h"
#include "output/hatch_fill.h"
#include "output/legend_layout.h"
#include "output/plot_pen_pass.h"
#include "output/shading.h"
#include "shell/settings_words.h"
#include "thematic/range_texts.h"

namespace korvo::output {

namespace {

using shell::settingsWord;
using shell::SettingsWord;

constexpr float kRightOriginPx = 330, kLeftOriginPx = -120;
constexpr float kBoxWidthPx = 46, kRowPx = 8;
constexpr float kPageRowsPx = 199;
constexpr float kTextsBelowBarPx = 24, kLeaderEndPx = 20;
constexpr std::size_t kHeadingLength = 17;
constexpr float kHeadingCentre = 15, kHalf = 0.5f;
constexpr float kTextSize = 0.45f, kLongTextWidth = 6.7f;
constexpr std::size_t kLongTextLength = 16;
constexpr std::size_t kLongBound = 9, kBoundHead = 5, kBoundTail = 4;
constexpr int kDollarStyle = 1, kPercentStyle = 2;
// These codes and the first bar code follow the sum formed in applyOptions: 3 and 5 are left of
// the map, 4 and 5 are bars. A change there must be made here too.
constexpr int kLegendLeftCodes[] = {3, 5};
constexpr int kFirstBarCode = 4;
constexpr int kLegendBoxDots = 10;

struct Entry {
  int keyEntry;      // class key entry: 1..N from the lowest, 21, 22
  std::string text;
};

struct Layout {
  float originX = 0, originY = 0;
  bool bar = false;
  int barRows = 1;  // L
  float pitch = kRowPx;
  std::size_t count = 0;
};

// A cut text is 5 + 4 = 9 characters long. "-1.23456E+10" becomes "-1.23E+10", which keeps the
// sign and the exponent. The percent or dollar sign is added after the cut, so it is never cut
// away itself; the dollar goes in at index 1, behind the sign position.
std::string boundText(float bound, int style) {
  std::string text = common::freeNumber(bound);
  if (text.size() > kLongBound) text = text.substr(0, kBoundHead) + text.substr(text.size() - kBoundTail);
  if (style == kPercentStyle) text += "%";
  if (style == kDollarStyle) text.insert(1, "$");
  return text;
}

// The screen legend's entries, in its order, with the plot's texts.
std::vector<Entry> legendEntries(const Session& session) {
  std::vector<Entry> entries;
  for (const int entry : legendEntryOrder(legendInputs(session))) {
    if (entry == kAllOthersEntry) entries.push_back({entry, " All Others"});
    else if (entry == kNoDataEntry) entries.push_back({entry, " No Data"});
    else entries.push_back({entry, plottedClassText(session, entry)});
  }
  return entries;
}

Layout legendLayout(const Session& session, std::size_t count) {
  const int code = session.output.options.legendCode;
  Layout layout;
  layout.count = count;
  layout.originX = std::find(std::begin(kLegendLeftCodes), std::end(kLegendLeftCodes), code) != std::end(kLegendLeftCodes)
                       ? kLeftOriginPx
                       : kRightOriginPx;
  layout.bar = code >= kFirstBarCode;
  layout.barRows = session.shell.workspace.legendBarRows;
  if (!layout.bar && session.output.options.legendSpacing != 0 && count > 1) {
    const auto n = static_cast<float>(count);
    // The free height is shared among the gaps. Five boxes give (199 - 40) / 4 + 8 = 47.75, so the
    // last box starts at 191 and ends at 199. A single box has no gap and would divide by zero,
    // hence the test for more than one.
    layout.pitch = (kPageRowsPx - kRowPx * n) / (n - 1) + kRowPx;
  }
  return layout;
}

// The sizes are divided by the map scale, so the factors give the same lettering however large the
// map is plotted.
void characterSize(PlotRun& run, float widthFactor, float heightFactor) {
  const PlotGeometry& g = run.geometry;
  hpglCharacterSize(run.writer, widthFactor * g.charWidthCm / g.mapScale, heightFactor * g.charHeightCm / g.mapScale);
}

void plotHeading(Session& session, PlotRun& run, const Layout& layout) {
  const std::string heading =
      common::withoutTrailingBlanks(session.shell.workspace.variableName.substr(0, kHeadingLength));
  if (heading.empty()) return;
  const float x = layout.originX + kBoxWidthPx;
  // Over a column the heading sits level with the top of the first box; with a bar it goes 24
  // pixels below the bar, ahead of the entry texts.
  const float y = layout.bar ? layout.originY + kRowPx * static_cast<float>(layout.barRows) + kTextsBelowBarPx
                             : layout.originY;
  // Centres the heading on a field of 15 characters: 9 characters start 3 to the right, the full
  // 17 start 1 to the left.
  const float offset = (kHeadingCentre - static_cast<float>(heading.size())) * kHalf;
  characterSize(run, session.output.patternTable.factors[kLegendHeadingWidthFactor], kTextSize);
  plotMove(run.writer, run.geometry.map, x, y);
  hpglLegendHeading(run.writer, offset, heading);
  // Back to the same starting point, because the underline is placed by the same offset as the
  // heading.
  plotMove(run.writer, run.geometry.map, x, y);
  hpglHeadingUnderline(run.writer, offset, static_cast<int>(heading.size()));
}

void plotEntryText(PlotRun& run, const std::string& text) {
  // From 16 characters on the width shrinks so that the whole text keeps a total of 6.7: 20
  // characters get 0.335 each instead of 0.45.
  const float width = text.size() >= kLongTextLength ? kLongTextWidth / static_cast<float>(text.size()) : kTextSize;
  characterSize(run, width, kTextSize);
  hpglLegendText(run.writer, text);
}



// The box's fill with its entry's pattern: each family only in its own pen;
// ten dots by the dot method.
void fillBox(Session& session, PlotRun& run, float x1, float y1, float x2, float y2, int keyEntry) {
  const HatchPattern pattern = decodePattern(session.output.patternTable,
                                             session.output.classKey.patterns[static_cast<std::size_t>(keyEntry)]);
  const bool dots = session.output.shade.method == ShadeMethod::Dots;
  // The options hold only a pointer to this sink, so it has to outlive both fills below.
  const map::PlotSink sink = penSink(session, run);
  auto fill = [&](const HatchFamily& family) {
    // Colour 0 means that the family is absent. A pattern with families in two colours is
    // completed over two pen passes, one with a single colour in one.
    if (family.colour == 0 || family.colour != run.penColour || !plotting(session, run)) return;
    map::SegmentTable table = map::rectangleOutline(x1, y1, x2, y2);
    if (dots) {
      placeDots(session, table, kLegendBoxDots,
                {.colour = family.colour, .dotSizePx = session.output.shade.dotSize, .plotSink = &sink,
                 .everyRowCounts = true});
      return;
    }
    HatchFillOptions options;
    options.everyRowCounts = true;
    options.spacingFactor = plotSpacingFactor(session);
    options.plotSink = &sink;
    hatchFill(session, table, family, options);
  };
  fill(pattern.family1);
  // The dot method uses the first family only; a second family leaves no mark in the plotted box.
  if (!dots) fill(pattern.family2);
}

// The box's outline in the legend pen, the pen lifted after it, so that the
// fill's first line does not start from the box's corner.
void plotBoxOutline(PlotRun& run, float x1, float y1, float x2, float y2) {
  plotRectangle(run.writer, run.geometry.map, x1, y1, x2, y2);
  hpglPenUp(run.writer);
}

void plotBox(Session& session, PlotRun& run, const Layout& layout, std::size_t index, const Entry& entry) {
  const PlotFrame& frame = run.geometry.map;
  // Decides on outline and text only. The fill below is called in every pass and makes its own
  // test of the pen.
  const bool legendPen = run.penColour == session.output.options.legendColour;
  const float right = layout.originX + kBoxWidthPx;
  if (!layout.bar) {
    const float top = layout.originY + layout.pitch * static_cast<float>(index);
    if (legendPen) plotBoxOutline(run, layout.originX, top, right, top + kRowPx);
    fillBox(session, run, layout.originX, top, right, top + kRowPx, entry.keyEntry);
    if (!legendPen) return;
    // The text starts from the lower right corner of its box.
    plotMove(run.writer, frame, right, top + kRowPx);
    plotEntryText(run, entry.text);
    return;
  }
  const float partWidth = kBoxWidthPx / static_cast<float>(layout.count);
  // Parts run from right to left. With four entries each is 11.5 wide: the first covers 34.5 to 46
  // from the origin, the last 0 to 11.5.
  const float partRight = right - partWidth * static_cast<float>(index);
  const float bottom = layout.originY + kRowPx * static_cast<float>(layout.barRows);
  if (legendPen) plotBoxOutline(run, partRight - partWidth, layout.originY, partRight, bottom);
  fillBox(session, run, partRight - partWidth, layout.originY, partRight, bottom, entry.keyEntry);
  if (!legendPen) return;
  const float i = static_cast<float>(index + 1);
  // Each text gets its own row below the heading. With two bar rows the heading is at 48 - 8 = 40
  // from the origin, the first text at 48 and the second at 56.
  const float rows = i + static_cast<float>(layout.barRows);
  plotMove(run.writer, frame, right, layout.originY + kRowPx * rows + kTextsBelowBarPx);
  plotEntryText(run, entry.text);
  plotMove(run.writer, frame, partRight - partWidth / 2, bottom);
  // The line ends 4 pixels above the text's own position, at the right edge of the bar where the
  // text begins.
  plotLeaderLine(run.writer, frame, partRight - partWidth / 2, layout.originY + kRowPx * rows + kLeaderEndPx, right,
                 layout.originY + kRowPx * rows + kLeaderEndPx);
}

}  // namespace

std::string plottedClassText(const Session& session, int classFromBottom) {
  const auto& ranges = session.thematic.ranges;
  // At least one class is assumed, so n is usable below even when no ranges are set.
  const int n = std::clamp(ranges.rangeCount, 1, 20);
  const int style = settingsWord(session, SettingsWord::LegendValueStyle);
  // With the range texts switched on the legend names each class by its text
  // (text N - j belongs to class j from the bottom) instead of its bounds.
  if (session.thematic.rangeTextsOn) return common::withoutTrailingBlanks(thematic::rangeText(session, n - classFromBottom));
  // The index is held within 0 to n, so an entry outside the classes repeats an end bound instead
  // of reading elsewhere. Of four classes, the lowest reads bounds 4 and 3, the highest 1 and 0.
  const auto bound = [&](int k) { return ranges.bounds[static_cast<std::size_t>(std::clamp(k, 0, n))]; };
  return boundText(bound(n - classFromBottom + 1), style) + " to " + boundText(bound(n - classFromBottom), style);
}

void plotLegend(Session& session, PlotRun& run) {
  const PlotOptions& o = session.output.options;
  // Legend colour 0 suppresses the whole legend, the pattern fills of the boxes included, although
  // those are drawn in other pens.
  if (o.legendColour == 0 || o.plotLayout == 0 || !session.output.shaded) return;
  const std::vector<Entry> entries = legendEntries(session);
  const Layout layout = legendLayout(session, entries.size());
  if (run.penColour == o.legendColour) plotHeading(session, run, layout);
  for (std::size_t i = 0; i < entries.size() && plotting(session, run); ++i) {
    plotBox(session, run, layout, i, entries[i]);
    plotStopRequested(session, run);  // Escape stops the plot after any box
  }
}

}  // namespace korvo::output
