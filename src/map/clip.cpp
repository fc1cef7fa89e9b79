#include "map/clip.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>

#include "map/region_geometry.h"

namespace korvo::map {
namespace {

// Slope given to a vertical row.
constexpr float kVerticalSlope = 100000.0f;

// One opening corner, at most one crossing per row, at most one closing corner.
constexpr int kEdgeListCapacity = kRegionRows + 2;

struct EdgeList {
  std::array<float, kEdgeListCapacity> values;  // filled before use
  int count = 0;

  void push(float value) {
    if (count < kEdgeListCapacity) values[static_cast<std::size_t>(count++)] = value;
  }
  float* begin() { return values.data(); }
  float* end() { return values.data() + count; }
};

struct ClipState {
  EdgeList top, right, bottom, left;  // columns, rows, columns, rows
  bool topLeft = false, topRight = false, bottomRight = false, bottomLeft = false;
};

void openEdgeLists(ClipState& state) {
  state.top.push(0);
  state.right.push(0);
  state.bottom.push(kLastColumn);
  state.left.push(kLastRow);
}

bool isInside(float column, float row) { return column >= 0 && column <= kLastColumn && row >= 0 && row <= kLastRow; }

bool spans(float a, float b, float value) { return std::min(a, b) <= value && value <= std::max(a, b); }

// The work on one row that crosses the screen border.
struct RowCut {
  ScreenPoint p;  // the row's start: its inside end, or later its entry point
  ScreenPoint q;  // the last crossing found
  bool parity = false;
  bool bothOutside = false;

  void crossing(ScreenPoint at) {
    q = at;
    parity = !parity;
  }
  void afterLine() {
    if (bothOutside && parity) p = q;
  }
};

// A crossing exactly at an end of an edge line lies on a corner. It is decided
// as if the outline were moved right by a hair and down by far less, so that
// it falls on one side of the corner, the same side for the edge lists and
// the corner flags: on the top and bottom lines the left end counts as on the
// edge and the right end as beyond it; on the left and right lines a row that
// falls to the right (m > 0) crosses just above where it is computed, any
// other just below.
bool onVerticalEdge(float y, float m) {
  if (y == 0) return m <= 0;
  if (y == kLastRow) return m > 0;
  return y > 0 && y < kLastRow;
}

bool onHorizontalEdge(float x) { return x >= 0 && x < kLastColumn; }

// A vertical edge line (left or right) at `column`, crossed at row y by a row
// of slope m. Returns whether the row still counts as touching the line.
bool crossVerticalLine(float column, float y, float m, EdgeList& list, bool& cornerAbove, bool& cornerBelow,
                       RowCut& cut) {
  if (onVerticalEdge(y, m)) {
    list.push(y);
    cut.crossing({column, y});
    return true;
  }
  if (y <= 0) cornerAbove = !cornerAbove;
  if (y >= kLastRow) cornerBelow = !cornerBelow;
  return false;
}

// A horizontal edge line (top or bottom) at `row`, crossed at column x.
bool crossHorizontalLine(float row, float x, EdgeList& list, RowCut& cut) {
  if (onHorizontalEdge(x)) {
    list.push(x);
    cut.crossing({x, row});
    return true;
  }
  return false;
}

// Clips one row that is not wholly inside; true when a cut row remains in `out`.
bool cutRow(const SegmentRow& r, ClipState& state, SegmentRow& out) {
  const bool startInside = isInside(r.x1, r.y1);
  bool touchLeft = spans(r.x1, r.x2, 0);
  bool touchRight = spans(r.x1, r.x2, kLastColumn);
  bool touchTop = spans(r.y1, r.y2, 0);
  bool touchBottom = spans(r.y1, r.y2, kLastRow);
  if (!(touchLeft || touchRight || touchTop || touchBottom)) return false;

  const float m = r.x1 == r.x2 ? kVerticalSlope : (r.y1 - r.y2) / (r.x1 - r.x2);
  const float b = r.y1 - m * r.x1;
  RowCut cut;
  cut.p = startInside ? ScreenPoint{r.x1, r.y1} : ScreenPoint{r.x2, r.y2};
  cut.bothOutside = !startInside && !isInside(r.x2, r.y2);

  if (touchLeft) {
    touchLeft = crossVerticalLine(0, b, m, state.left, state.topLeft, state.bottomLeft, cut);
    cut.afterLine();
  }
  if (touchRight) {
    touchRight = crossVerticalLine(kLastColumn, m * kLastColumn + b, m, state.right, state.topRight,
                                   state.bottomRight, cut);
    cut.afterLine();
  }
  if (touchTop) {
    touchTop = crossHorizontalLine(0, m == 0 ? r.x1 : -b / m, state.top, cut);
    cut.afterLine();
  }
  if (touchBottom) {
    touchBottom = crossHorizontalLine(kLastRow, m == 0 ? r.x1 : (kLastRow - b) / m, state.bottom, cut);
    cut.afterLine();
  }
  if (!(touchLeft || touchRight || touchTop || touchBottom)) return false;
  out = {cut.p.column, cut.p.row, cut.q.column, cut.q.row};
  return true;
}

// One screen edge walked clockwise: its list, the flags of the corners where it
// starts and ends, the ending corner's coordinate, and how a pair of list
// entries becomes a border row.
struct BorderEdge {
  EdgeList& list;
  bool startCorner;
  bool endCorner;
  float endCornerValue;
  bool ascending;
  SegmentRow (*rowBetween)(float a, float b);
};

void addBorderRows(const BorderEdge& edge, SegmentTable& table) {
  if (edge.ascending) {
    std::sort(edge.list.begin(), edge.list.end());
  } else {
    std::sort(edge.list.begin(), edge.list.end(), std::greater<float>());
  }
  const int first = edge.startCorner ? 0 : 1;
  if (edge.endCorner) edge.list.push(edge.endCornerValue);
  if (edge.list.count == 1) return;
  for (int k = first; k + 1 < edge.list.count; k += 2) {
    const auto a = edge.list.values[static_cast<std::size_t>(k)];
    const auto b = edge.list.values[static_cast<std::size_t>(k) + 1];
    if (a != b) appendBorderRow(table, edge.rowBetween(a, b));  // a pair at one place is no stretch
  }
}

void addAllBorderRows(ClipState& state, SegmentTable& table) {
  const std::array<BorderEdge, 4> edges{{
      {state.top, state.topLeft, state.topRight, kLastColumn, true,
       [](float a, float b) { return SegmentRow{a, 0, b, 0}; }},
      {state.right, state.topRight, state.bottomRight, kLastRow, true,
       [](float a, float b) { return SegmentRow{kLastColumn, a, kLastColumn, b}; }},
      {state.bottom, state.bottomRight, state.bottomLeft, 0, false,
       [](float a, float b) { return SegmentRow{a, kLastRow, b, kLastRow}; }},
      {state.left, state.bottomLeft, state.topLeft, 0, false,
       [](float a, float b) { return SegmentRow{0, a, 0, b}; }},
  }};
  for (const BorderEdge& edge : edges) addBorderRows(edge, table);
}

}  // namespace

void clipToScreen(SegmentTable& table, bool closedOutline) {
  ClipState state;
  openEdgeLists(state);
  int written = 0;
  for (int i = 0; i < table.regionRowCount; ++i) {
    const SegmentRow row = table.rows[static_cast<std::size_t>(i)];
    if (isSuppressed(row)) continue;
    SegmentRow kept = row;
    const bool bothInside = isInside(row.x1, row.y1) && isInside(row.x2, row.y2);
    if (!bothInside && !cutRow(row, state, kept)) continue;
    table.rows[static_cast<std::size_t>(written++)] = kept;  // written <= i: in place is safe
  }
  table.rowCount = written;
  table.regionRowCount = written;
  if (closedOutline) addAllBorderRows(state, table);
}

}  // namespace korvo::map
