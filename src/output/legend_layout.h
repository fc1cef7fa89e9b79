#pragma once
// The legend and titles of the map screen as a neutral list of what is drawn:
// areas wiped, texts, lines and the sample boxes with their patterns. The
// screen draws the list; the same entries, in the same order, serve the
// plotted legend (which writes its class texts in its own form).
//
// Entries: the classes 1 to N from the bottom, then All Others (21) and No
// Data (22) when they are shaded; N' counts them all. Legend order 0 puts the
// lowest class first (at the top of the column, or at the right of the bar),
// order 1 the highest.
//
// Text rows: a text of row t stands at y = 8 (t + s) - 8 with s = 3 (1 without
// title); the first box's row is 1 in lowest-first order and 2 in
// highest-first order (L + 3 more for the horizontal bar, L its height in
// 8-pixel rows), one more per box. So each bound stands on the edge between
// two boxes: a class shows its lower bound, and the top bound R(0) closes the
// column.
#include <string>
#include <vector>

#include "common/number_text.h"
#include "session/session.h"

namespace korvo::output {

// What decides the layout, gathered from the settings and the records.
struct LegendInputs {
  int titleColour = 0;
  int legendColour = 0;
  int boundaryColour = 0;  // the outline colour of the boxes
  bool legendRight = false;
  bool horizontal = false;
  bool highestFirst = false;
  bool largeTitle = false;
  bool dots = false;
  common::NumberStyle style = common::NumberStyle::Plain;
  int barRows = 1;  // L, 1 to 22
  std::string title, subtitle, heading;
  int classCount = 1;                 // N
  std::vector<float> bounds;          // R(0) .. R(N)
  bool rangeTextsOn = false;
  std::vector<std::string> rangeTexts;  // text number k for k = 0 .. N - 1
  bool allOthersShown = false, noDataShown = false;
  std::vector<int> patterns;  // the class key, entries 0 to 22
};
LegendInputs legendInputs(const Session& session);

struct LegendWipe {
  int x1, y1, x2, y2;  // inclusive
};
struct LegendText {
  int x, y;
  std::string text;
  int sizeIndex;  // 0 small, 1 medium, 2 large
};
struct LegendLine {
  int x1, y1, x2, y2;
};
struct LegendBox {
  int x1, y1, x2, y2;  // the box's corners (its outline runs along them)
  int entry;           // class key entry: 1..20, 21 or 22
  int pattern;         // the pattern of that entry (0 to 300)
};

struct LegendLayout {
  std::vector<LegendWipe> wipes;
  std::vector<LegendText> texts;
  std::vector<LegendLine> lines;  // heading underline and the bar's leaders
  std::vector<LegendBox> boxes;
};

LegendLayout layoutLegend(const LegendInputs& inputs);

// The entries in legend order, the one list of both legends: the classes 1 to
// N from the bottom (the highest first in legend order 1), then All Others and
// No Data where they are shaded.
std::vector<int> legendEntryOrder(const LegendInputs& inputs);

// The legend's text of a class entry j (1..N, from the bottom): the number
// text of its lower bound R(N - j + 1), or its range text N - j when range
// texts are on (cut to 10 characters, blanks at the end removed).
std::string classEntryText(const LegendInputs& inputs, int entry);

}  // namespace korvo::output
