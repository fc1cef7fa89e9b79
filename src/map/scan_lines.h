#pragma once
// Scan lines across the area enclosed by the rows of a segment table, as the
// hatching draws them and as the label point weighs a region's area.
//
// The rows are rotated by an angle: x' = x cos a + y sin a, y' = y cos a - x sin a.
// The scan lines are the lines x' = c, from the smallest rotated x in steps of
// the spacing while c is below the largest; so angle 0 gives vertical lines on
// the screen and 90 degrees horizontal ones. On each scan line the rows it
// crosses (strictly between their ends) give crossings, which taken in pairs
// from the top, first with second, third with fourth, are the chords inside
// the area. Each row's crossing is kept incrementally (it moves by m x spacing
// from one scan line to the next), so nothing is recomputed from scratch.
//
// The sweep rewrites the rows in place (rotated points, then, packed at the
// front, per row that a scan line reaches its rotated x range, slope step and
// crossing); rebuild the table before reuse.
#include <functional>

#include "map/segment_table.h"

namespace korvo::map {

struct ScanRotation {
  float cosAngle = 1;
  float sinAngle = 0;
};
ScanRotation scanRotation(float angleRadians);

// Smallest and largest rotated x and y, starting from +1000 and -1000.
struct RotatedExtent {
  float minX = 1000, maxX = -1000;
  float minY = 1000, maxY = -1000;
};

// Rotates every row in place. The extent is taken over the second points of
// the rows whose unrotated first column is not negative (suppressed rows never
// count), or over every row when `countEveryRow` (the legend boxes).
RotatedExtent rotateRows(SegmentTable& table, ScanRotation rotation, bool countEveryRow);

struct ScanChord {
  int scanLine = 0;         // 1 for the first scan line
  float scanX = 0;          // the scan line's rotated x
  float lowY = 0, highY = 0;  // the chord's ends in rotated y, lowY <= highY
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the same ends rotated back to the screen
};

// Sweeps the rotated rows with scan lines `spacingPx` apart and hands every
// chord to `onChord`, scan line by scan line. Stops when the spacing no longer
// moves the scan line on (a spacing of 0, or one lost in rounding).
void sweepScanLines(SegmentTable& rotatedTable, const RotatedExtent& extent, float spacingPx,
                    ScanRotation rotation, const std::function<void(const ScanChord&)>& onChord);

}  // namespace korvo::map
