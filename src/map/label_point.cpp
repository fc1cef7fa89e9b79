/*
 * Picks the screen pixel for a region's label from the rows of its segment table. labelPointOfRows
 * takes either a middle row or a length-weighted mean of scan chords, then lifts point regions and
 * clamps the result to the 320 by 200 screen. The point (0, 0) stands for no label point, and
 * hidden or empty regions get it at once.
 */
#include "map/label_point.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "map/scan_lines.h"

namespace korvo::map {
namespace {

constexpr float kLabelScanAngleRadians = 0.001f;
constexpr float kLabelScanFraction = 0.166611f;  // about six scan lines across the region
constexpr float kLongestChordPx = 200.0f;

struct PixelPosition {
  long column = 0;
  long row = 0;
};

// The middle of segment number k / 2, segments counted from 1.
PixelPosition middleSegmentPoint(const SegmentTable& table) {
  const int segmentNumber = std::max(table.rowCount / 2, 1);
  const SegmentRow& row = table.rows[static_cast<std::size_t>(segmentNumber - 1)];
  // The sum is rounded before the integer halving, so 10 and 11 give 21 / 2 = 10.
  return {std::lround(row.x1 + row.x2) / 2, std::lround(row.y1 + row.y2) / 2};
}

PixelPosition weightedChordPoint(SegmentTable& table) {
  const ScanRotation rotation = scanRotation(kLabelScanAngleRadians);
  const RotatedExtent extent = rotateRows(table, rotation, false);
  const float spacingPx = (extent.maxX - extent.minX) * kLabelScanFraction;
  struct Sums {
    float length = 0, column = 0, row = 0;
  } sums;
  sweepScanLines(table, extent, spacingPx, rotation, [&sums](const ScanChord& chord) {
    const float lengthPx = chord.highY - chord.lowY;
    if (lengthPx > kLongestChordPx) return;
    sums.length += lengthPx;
    // Chords of 10 pixels at column 100 and 30 at column 120 give (1000 + 3600) / 40 = 115.
    sums.column += (chord.x1 + chord.x2) / 2 * lengthPx;
    sums.row += (chord.y1 + chord.y2) / 2 * lengthPx;
  });
  // Without a counted chord the division below would be by zero.
  if (sums.length == 0) return {};
  return {std::lround(std::fabs(sums.column / sums.length)), std::lround(std::fabs(sums.row / sums.length))};
}

LabelPoint toLabelPoint(PixelPosition p) {
  // A point region's label near the top row would otherwise go above the screen.
  return {static_cast<std::uint16_t>(std::clamp(p.column, 0L, 319L)),
          static_cast<std::uint8_t>(std::clamp(p.row, 0L, 199L))};
}

}  // namespace

LabelPoint labelPointOfRows(SegmentTable& table, const RegionStyle& style, int labelSizeIndex) {
  if (!style.shown || table.rowCount == 0) return {};
  const bool middleOfLine = !style.closed || table.rowCount == 2;
  PixelPosition p = middleOfLine ? middleSegmentPoint(table) : weightedChordPoint(table);
  if (p.column == 0 && p.row == 0) return {};
  if (style.kind == RegionKind::Point) {
    const int size = std::clamp(labelSizeIndex, 0, 2);
    // Medium size at row 100 gives 100 - (7 + 2) = 91; a negative row is brought back to 0 by
    // toLabelPoint.
    p.row -= kLabelCharacterHeights[size] + 2;
  }
  return toLabelPoint(p);
}

}  // namespace korvo::map
