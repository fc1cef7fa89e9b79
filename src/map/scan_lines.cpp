#include "map/scan_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace korvo::map {
namespace {

constexpr float kVerticalSlope = 100000.0f;

void rotateBack(ScanRotation r, float xr, float yr, float& x, float& y) {
  x = xr * r.cosAngle - yr * r.sinAngle;
  y = xr * r.sinAngle + yr * r.cosAngle;
}

// Turns each rotated row into a scan edge: x1 = xa' and x2 = xb' (xa' <= xb'),
// y1 = slope x spacing, y2 = the row's y' on the scan position `startX`.
void makeScanEdges(SegmentTable& table, float startX, float spacingPx) {
  for (int i = 0; i < table.rowCount; ++i) {
    SegmentRow& row = table.rows[static_cast<std::size_t>(i)];
    const float m = row.x1 == row.x2 ? kVerticalSlope : (row.y1 - row.y2) / (row.x1 - row.x2);
    const float b = row.y1 - m * row.x1;
    const float xa = std::min(row.x1, row.x2);
    const float xb = std::max(row.x1, row.x2);
    row.x1 = xa;
    row.x2 = xb;
    row.y1 = m * spacingPx;
    row.y2 = m * startX + b;
  }
}

}  // namespace

ScanRotation scanRotation(float angleRadians) { return {std::cos(angleRadians), std::sin(angleRadians)}; }

RotatedExtent rotateRows(SegmentTable& table, ScanRotation r, bool countEveryRow) {
  RotatedExtent extent;
  for (int i = 0; i < table.rowCount; ++i) {
    SegmentRow& row = table.rows[static_cast<std::size_t>(i)];
    const bool counts = countEveryRow || row.x1 >= 0;
    row = {row.x1 * r.cosAngle + row.y1 * r.sinAngle, row.y1 * r.cosAngle - row.x1 * r.sinAngle,
           row.x2 * r.cosAngle + row.y2 * r.sinAngle, row.y2 * r.cosAngle - row.x2 * r.sinAngle};
    if (!counts) continue;
    extent.minX = std::min(extent.minX, row.x2);
    extent.maxX = std::max(extent.maxX, row.x2);
    extent.minY = std::min(extent.minY, row.y2);
    extent.maxY = std::max(extent.maxY, row.y2);
  }
  return extent;
}

void sweepScanLines(SegmentTable& table, const RotatedExtent& extent, float spacingPx, ScanRotation rotation,
                    const std::function<void(const ScanChord&)>& onChord) {
  makeScanEdges(table, extent.minX, spacingPx);
  std::array<float, kSegmentTableRows> crossings;  // at most one per row; filled before use
  float c = extent.minX;
  int scanLine = 0;
  while (c < extent.maxX) {
    const float next = c + spacingPx;
    if (!(next > c)) break;
    c = next;
    ++scanLine;
    std::size_t found = 0;
    for (int i = 0; i < table.rowCount; ++i) {
      SegmentRow& edge = table.rows[static_cast<std::size_t>(i)];
      if (edge.x2 <= c) continue;
      edge.y2 += edge.y1;
      if (edge.x1 < c) crossings[found++] = edge.y2;
    }
    std::sort(crossings.begin(), crossings.begin() + static_cast<std::ptrdiff_t>(found));
    for (std::size_t k = 0; k + 1 < found; k += 2) {
      ScanChord chord;
      chord.scanLine = scanLine;
      chord.scanX = c;
      chord.lowY = crossings[k];
      chord.highY = crossings[k + 1];
      rotateBack(rotation, c, chord.lowY, chord.x1, chord.y1);
      rotateBack(rotation, c, chord.highY, chord.x2, chord.y2);
      onChord(chord);
    }
  }
}

}  // namespace korvo::map
