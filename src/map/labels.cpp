/*
 * Works out the text of a region's label and the box it fills on the screen. placeLabel centres
 * the box from the metrics of its size, then passes columns and rows separately through
 * shiftInside. Size indexes are clamped before use, so one out of range takes the nearest size.
 */
#include "map/labels.h"

#include <algorithm>
#include <cstddef>

#include "common/text.h"

namespace korvo::map {

namespace {

int halfDown(int value) { return value / 2; }

// One axis of the box: low and high ends and the point's coordinate.
struct Span {
  int low, high, at;
};

// The shifts at the two edges of an axis, as one rule for columns and rows.
Span shiftInside(Span s, int extent, int first, int last) {
  // For 3 medium characters (width 23) at x 5, -6 to 17 becomes 1 to 24 with the point at 12, and
  // placing it there again changes nothing. The + 1 terms rely on first being 1 on both axes.
  if (s.low < first) {
    s.high = s.high - s.low + 1;
    s.low = first;
    s.at = halfDown(s.high - s.low) + 1;
  } else if (s.high > last) {
    s.low = s.low - s.high + last;
    s.high = last;
    // Widths and heights are odd, so the - 1 makes a box centred on this point end exactly at
    // last: width 23 gives 306, then 295 to 318.
    s.at = last - halfDown(extent) - 1;
  }
  return s;
}

}  // namespace

const LabelMetrics& labelMetrics(int sizeIndex) {
  return kLabelMetrics[static_cast<std::size_t>(std::clamp(sizeIndex, 0, 2))];
}

platform::TextSize labelTextSize(int sizeIndex) {
  return static_cast<platform::TextSize>(std::clamp(sizeIndex, 0, 2));
}

int labelWidth(int sizeIndex, int characters) { return labelMetrics(sizeIndex).cellWidthPx * characters - 1; }

LabelBox placeLabel(LabelPoint point, int characters, int sizeIndex) {
  const int width = labelWidth(sizeIndex, characters);
  const int height = labelMetrics(sizeIndex).heightPx;
  const int x = point.x, y = point.y;
  const int left = x - halfDown(width), top = y - halfDown(height);
  const Span columns = shiftInside({left, left + width, x}, width, kLabelFirstColumn, kLabelLastColumn);
  const Span rows = shiftInside({top, top + height, y}, height, kLabelFirstRow, kLabelLastRow);
  LabelBox box;
  box.left = columns.low;
  box.right = columns.high;
  box.top = rows.low;
  box.bottom = rows.high;
  box.point = {static_cast<std::uint16_t>(std::clamp(columns.at, 0, 0xFFFF)),
               static_cast<std::uint8_t>(std::clamp(rows.at, 0, 0xFF))};
  return box;
}


std::string regionLabel(LabelKind kind, std::string_view name, std::span<const float> values, int global,
                        common::NumberStyle style) {
  if (kind == LabelKind::Names) return common::withoutOuterBlanks(name);
  // A negative index is caught before the cast would turn it into a huge one.
  if (global < 0 || static_cast<std::size_t>(global) >= values.size()) return {};
  return common::withoutOuterBlanks(common::numberText(values[static_cast<std::size_t>(global)], style));
}

}  // namespace korvo::map
