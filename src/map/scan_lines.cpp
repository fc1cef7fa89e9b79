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

// Turns the rotated rows that a scan line can reach into scan edges, packed
// from row 0 up in table order: x1 = xa' and x2 = xb' (xa' <= xb'), y1 = slope
// x spacing, y2 = the row's y' on the scan position `startX`. A row with
// xb' <= firstScanX lies at or before every scan line (they only move on), so
// the sweep would pass over it each time: it is left out. Returns the number
// of edges.
int makeScanEdges(SegmentTable& table, float startX, float firstScanX, float spacingPx) {
  int edges = 0;
  for (int i = 0; i < table.rowCount; ++i) {
    const SegmentRow row = table.rows[static_cast<std::size_t>(i)];
    const float xb = std::max(row.x1, row.x2);
    if (xb <= firstScanX) continue;
    const float m = row.x1 == row.x2 ? kVerticalSlope : (row.y1 - row.y2) / (row.x1 - row.x2);
    const float b = row.y1 - m * row.x1;
    table.rows[static_cast<std::size_t>(edges++)] = {std::min(row.x1, row.x2), m * spacingPx, xb, m * startX + b};
  }
  return edges;
}

// The row rotated: x' = x cos a + y sin a and y' = y cos a + x (-sin a),
// which is y cos a - x sin a to the last bit (as long as no multiply and add
// are fused, which the build never asks for); written alike for the four
// values, so that the compiler can work on them side by side.
SegmentRow rotatedRow(const SegmentRow& row, ScanRotation r) {
  const std::array<float, 4> values{row.x1, row.y1, row.x2, row.y2};
  const std::array<float, 4> partners{row.y1, row.x1, row.y2, row.x2};
  const std::array<float, 4> sines{r.sinAngle, -r.sinAngle, r.sinAngle, -r.sinAngle};
  std::array<float, 4> rotated{};
  for (std::size_t k = 0; k < rotated.size(); ++k) rotated[k] = values[k] * r.cosAngle + partners[k] * sines[k];
  return {rotated[0], rotated[1], rotated[2], rotated[3]};
}

}  // namespace

ScanRotation scanRotation(float angleRadians) { return {std::cos(angleRadians), std::sin(angleRadians)}; }

RotatedExtent rotateRows(SegmentTable& table, ScanRotation r, bool countEveryRow) {
  RotatedExtent extent;
  for (int i = 0; i < table.rowCount; ++i) {
    SegmentRow& row = table.rows[static_cast<std::size_t>(i)];
    const bool counts = countEveryRow || row.x1 >= 0;
    row = rotatedRow(row, r);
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
  float c = extent.minX;
  if (!(c < extent.maxX) || !(c + spacingPx > c)) return;  // not even one scan line
  const int edges = makeScanEdges(table, extent.minX, c + spacingPx, spacingPx);
  std::array<float, kSegmentTableRows> crossings;  // at most one per row; filled before use
  int scanLine = 0;
  while (c < extent.maxX) {
    const float next = c + spacingPx;
    if (!(next > c)) break;
    c = next;
    ++scanLine;
    std::size_t found = 0;
    for (int i = 0; i < edges; ++i) {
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
