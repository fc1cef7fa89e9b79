/*
 * Turns the legend and title settings into lists of wipes, texts, lines and boxes in screen
 * pixels; nothing is drawn here. One function gathers the session's settings and records into a
 * plain input struct, and the layout works from that struct alone. Titles and legend are switched
 * separately by their colours, and without titles the legend moves up 16 pixels. The entry order
 * is built once, and texts, boxes and leaders all follow it by position, so the same k must mean
 * the same entry throughout.
 */
#include "output/legend_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/text.h"
#include "shell/settings_words.h"

namespace korvo::output {

namespace {

constexpr int kLeftLegendX = 1, kRightLegendX = 200;
constexpr int kLeftTextColumn = 6, kRightTextColumn = 31;
constexpr int kWipeWidth = 120, kRowPx = 8, kLastTextRow = 24;
constexpr int kBoxWidth = 39;
constexpr int kBoxesTop = 28, kBoxesTopWithoutTitle = 12;
constexpr int kHeadingWidthPx = 150, kSmallCharPx = 4, kHeadingLength = 17;
constexpr int kTitleLength = 40, kLargeTitleLength = 20, kSubtitleLength = 80;
constexpr int kMediumSize = 1, kSmallSize = 0, kLargeSize = 2;
constexpr std::size_t kRangeTextLength = 10;

int roundHalf(double value) { return static_cast<int>(std::lround(value)); }

// An index outside the bounds gives 0 instead of reading past the vector.
float boundAt(const LegendInputs& in, int k) {
  return k >= 0 && k < static_cast<int>(in.bounds.size()) ? in.bounds[static_cast<std::size_t>(k)] : 0.0f;
}

int patternOf(const LegendInputs& in, int entry) {
  if (entry < 0 || entry >= static_cast<int>(in.patterns.size())) return 0;
  return patternOfKeyNumber(in.patterns[static_cast<std::size_t>(entry)]);
}

// legendX is the left edge of the wiped area and textX that of the class texts; r shifts the wiped
// rows, s the text rows, and (x0, y0) is the top left corner of the boxes.
struct Frame {
  int legendX, textX, r, x0, y0, s;
};

Frame frameOf(const LegendInputs& in) {
  Frame f{};
  f.legendX = in.legendRight ? kRightLegendX : kLeftLegendX;
  // Text columns count from 1, so column 6 starts at pixel 40, just right of the boxes, which end
  // at 39.
  f.textX = kRowPx * (in.legendRight ? kRightTextColumn : kLeftTextColumn) - kRowPx;
  const bool titled = in.titleColour != 0;
  // The wipe begins at the heading's row: with titles and a vertical column r is 1, so k = 2 wipes
  // from y = 16; a horizontal bar pushes it below the bar.
  f.r = (in.horizontal ? in.barRows + 4 : 1) - (titled ? 0 : 2);
  f.x0 = f.legendX - 1;
  f.y0 = titled ? kBoxesTop : kBoxesTopWithoutTitle;
  f.s = titled ? 3 : 1;
  return f;
}

void addTitles(const LegendInputs& in, LegendLayout& out) {
  if (in.titleColour == 0) return;
  out.wipes.push_back({0, 0, 319, kRowPx - 1});
  const std::string title = in.title.substr(0, kTitleLength);
  // A large title has 16-pixel characters, so only 20 fit the width, and the subtitle is left out.
  if (in.largeTitle) {
    const std::string big = common::withoutTrailingBlanks(title.substr(0, kLargeTitleLength));
    const int length = static_cast<int>(big.size());
    out.texts.push_back({roundHalf((319.0 - 16.0 * length) / 2), 0, big, kLargeSize});
    return;
  }
  const std::string line = common::withoutTrailingBlanks(title);
  // The column counts from 1: 40 characters give 0.5, rounded to column 1 and so x = 0.
  const int column = roundHalf((41.0 - static_cast<double>(line.size())) / 2);
  out.texts.push_back({kRowPx * (column - 1), 0, line, kMediumSize});
  const std::string sub = common::withoutTrailingBlanks(in.subtitle.substr(0, kSubtitleLength));
  // A full 80 characters give -0.5, which lround takes to -1; the lower limit brings it back to 0.
  const int x = std::max(0, roundHalf((319.0 - kSmallCharPx * static_cast<double>(sub.size())) / 2));
  out.texts.push_back({x, 9, sub, kSmallSize});
}

void addHeading(const LegendInputs& in, const Frame& f, LegendLayout& out) {
  const std::string heading = common::withoutTrailingBlanks(in.heading.substr(0, kHeadingLength));
  const double length = static_cast<double>(heading.size());
  const int x = std::max(0, roundHalf(f.legendX + (kHeadingWidthPx - kSmallCharPx * length) / 2));
  int y = in.titleColour != 0 ? 16 : 0;
  if (in.horizontal) y += kRowPx * in.barRows + 24;
  out.texts.push_back({x, y, heading, kSmallSize});
  const int end = roundHalf(f.legendX + (kHeadingWidthPx + kSmallCharPx * length) / 2);
  out.lines.push_back({x, y + 5, end, y + 5});
}

int textY(const Frame& f, int t) { return kRowPx * (t + f.s) - kRowPx; }

}  // namespace

std::string classEntryText(const LegendInputs& in, int entry) {
  const int n = in.classCount;
  if (in.rangeTextsOn) {
    const int k = n - entry;
    if (k < 0 || k >= static_cast<int>(in.rangeTexts.size())) return {};
    return common::withoutTrailingBlanks(in.rangeTexts[static_cast<std::size_t>(k)].substr(0, kRangeTextLength));
  }
  return common::withoutTrailingBlanks(common::numberText(boundAt(in, n - entry + 1), in.style));
}

LegendLayout layoutLegend(const LegendInputs& in) {
  LegendLayout out;
  const Frame f = frameOf(in);
  const std::vector<int> entries = legendEntryOrder(in);
  const int shown = static_cast<int>(entries.size());
  if (in.legendColour != 0) {
    // Wiping stops at row 24 (y = 184 to 191), however many entries there are.
    for (int k = 2; k <= shown + 3 && k + f.r <= kLastTextRow; ++k) {
      const int y = kRowPx * (k + f.r - 1);
      out.wipes.push_back({f.legendX, y, f.legendX + kWipeWidth - 1, y + kRowPx - 1});
    }
  }
  addTitles(in, out);
  if (in.legendColour == 0) return out;
  addHeading(in, f, out);

  const int firstRow = (in.highestFirst ? 2 : 1) + (in.horizontal ? in.barRows + 3 : 0);
  const int rangeShift = in.rangeTextsOn ? 5 : 0;
  const double partWidth = shown > 0 ? static_cast<double>(kBoxWidth) / shown : 0;
  const int barBottom = f.y0 + kRowPx * in.barRows;
  int t = firstRow;
  for (int k = 1; k <= shown; ++k, ++t) {
    const int entry = entries[static_cast<std::size_t>(k - 1)];
    // Only the first extra entry skips a row; t then stays shifted for the second. With three
    // classes, lowest first, the texts stand in rows 1 to 3, the top bound in row 4, All Others in
    // 5 and No Data in 6.
    const bool extra = entry == kAllOthersEntry || entry == kNoDataEntry;
    // In lowest-first order the top bound's row comes between the classes and the extras.
    if (extra && !in.highestFirst && (k == 1 || entries[static_cast<std::size_t>(k - 2)] <= in.classCount)) ++t;
    std::string text = entry == kAllOthersEntry ? " AllOthers" : entry == kNoDataEntry ? " No Data" : classEntryText(in, entry);
    int y = textY(f, t);
    // A range text names a class, not an edge, so it moves inside its box: with titles, the first
    // one lands at y = 29 in either order, in a box from 28 to 36.
    if (in.rangeTextsOn) y += rangeShift - ((in.highestFirst || extra) ? kRowPx : 0);
    out.texts.push_back({f.textX, y, text, kMediumSize});
    if (in.horizontal) {
      // Both edges are rounded from the same unrounded positions, so neighbours share an edge and
      // the bar keeps its full width. Four entries at x0 = 0 have edges 39, 29, 20, 10 and 0.
      const int right = roundHalf(f.x0 + kBoxWidth - (k - 1) * partWidth);
      const int left = roundHalf(f.x0 + kBoxWidth - k * partWidth);
      out.boxes.push_back({left, f.y0, right, barBottom, entry, patternOf(in, entry)});
    } else {
      out.boxes.push_back({f.x0, f.y0 + kRowPx * (k - 1), f.x0 + kBoxWidth, f.y0 + kRowPx * k, entry, patternOf(in, entry)});
    }
  }
  if (!in.rangeTextsOn && in.classCount > 0) {
    const std::string top = common::withoutTrailingBlanks(common::numberText(boundAt(in, 0), in.style));
    int y = 0;
    // Highest first, the top bound takes the row above the first class text: with titles and a
    // vertical column, row 4 gives y = 24, across the first box's top edge at 28.
    if (in.highestFirst) {
      const int row = (in.horizontal ? in.barRows + 7 : 4) - (in.titleColour != 0 ? 0 : 2);
      y = kRowPx * row - kRowPx;
    } else {
      y = textY(f, firstRow + in.classCount);
    }
    out.texts.push_back({f.textX, y, top, kMediumSize});
  }
  if (in.horizontal) {
    // Each leader drops from its box's centre and turns right, ending just before the texts. The
    // rightmost box has the shortest drop, so the leaders do not cross.
    for (int k = shown; k >= 1; --k) {
      const LegendBox& box = out.boxes[static_cast<std::size_t>(k - 1)];
      const int centre = (box.x1 + box.x2) / 2;
      const int bottom = barBottom + kRowPx * k + 20;
      out.lines.push_back({centre, barBottom, centre, bottom});
      out.lines.push_back({centre, bottom, f.x0 + kBoxWidth, bottom});
    }
  }
  return out;
}

LegendInputs legendInputs(const Session& session) {
  using shell::SettingsWord;
  LegendInputs in;
  const PlotOptions& o = session.output.options;
  in.titleColour = o.titleColour;
  in.legendColour = o.legendColour;
  in.boundaryColour = session.map.colours.outlineColour;
  in.legendRight = shell::settingsWord(session, SettingsWord::LegendSide) != 0;
  in.horizontal = shell::settingsWord(session, SettingsWord::LegendArrangement) != 0;
  in.highestFirst = shell::settingsWord(session, SettingsWord::LegendOrder) != 0;
  in.largeTitle = shell::settingsWord(session, SettingsWord::TitleSize) != 0;
  in.dots = session.output.shade.method == ShadeMethod::Dots;
  in.style = common::numberStyleOf(shell::settingsWord(session, SettingsWord::LegendValueStyle));
  const auto& workspace = session.shell.workspace;
  in.barRows = std::clamp(workspace.legendBarRows, 1, 22);
  in.title = workspace.titleLine1;
  in.subtitle = workspace.titleLine2;
  in.heading = workspace.variableName;
  const auto& ranges = session.thematic.ranges;
  // At least one class is laid out even when the count is 0; N classes need N + 1 bounds, up to 21
  // values.
  in.classCount = std::clamp(ranges.rangeCount, 1, 20);
  in.bounds.assign(ranges.bounds.begin(), ranges.bounds.begin() + in.classCount + 1);
  in.rangeTextsOn = session.thematic.rangeTextsOn;
  for (const auto& text : session.thematic.rangeTexts) {
    std::string shown(text.begin(), text.end());
    // Zero bytes become blanks so that unused places at the end of a text are trimmed like blanks.
    std::replace(shown.begin(), shown.end(), '\0', ' ');
    in.rangeTexts.push_back(shown);
  }
  in.allOthersShown = shell::allOthersShaded(session);
  in.noDataShown = shell::noDataShaded(session);
  in.patterns.assign(session.output.classKey.patterns.begin(), session.output.classKey.patterns.end());
  return in;
}

std::vector<int> legendEntryOrder(const LegendInputs& in) {
  std::vector<int> entries;
  for (int j = 1; j <= in.classCount; ++j) entries.push_back(j);
  // The reversal must come before the extras are added, so they stay last in both orders: three
  // classes give 3, 2, 1, 21, 22. The row skip in the layout relies on this.
  if (in.highestFirst) std::reverse(entries.begin(), entries.end());
  if (in.allOthersShown) entries.push_back(kAllOthersEntry);
  if (in.noDataShown) entries.push_back(kNoDataEntry);
  return entries;
}

}  // namespace korvo::output
