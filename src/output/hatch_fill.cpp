/*
 * Turns the outline's rows by the family's angle, sweeps them at its spacing and sends each chord
 * to the screen and, when one is given, the plot sink; the rows are rewritten on the way.
 */
#include "output/hatch_fill.h"

#include <algorithm>

#include "common/angles.h"
#include "map/scan_lines.h"
#include "map/segment_drawing.h"

namespace korvo::output {

float hatchSpacingPx(const HatchFamily& family, float spacingFactor) {
  const int spacing = std::max(family.spacingPx, 1);
  // Spacing 4 with factor 2.5 gives 4.0002 * 2.5 = 10.0005.
  return (static_cast<float>(spacing) + kSpacingOffsetPx) * spacingFactor;
}

int hatchFill(Session& session, map::SegmentTable& table, const HatchFamily& family, const HatchFillOptions& options) {
  if (family.colour == 0 || table.rowCount == 0) return 0;
  const map::ScanRotation rotation = map::scanRotation(static_cast<float>(family.angleDegrees) * common::kDegreesToRadians);
  const map::RotatedExtent extent = map::rotateRows(table, rotation, options.everyRowCounts);
  const float spacing = hatchSpacingPx(family, options.spacingFactor);
  int segments = 0;
  map::sweepScanLines(table, extent, spacing, rotation, [&](const map::ScanChord& chord) {
    ++segments;
    map::drawColourLine(session, chord.x1, chord.y1, chord.x2, chord.y2, family.colour);
    if (options.plotSink != nullptr) {
      // The parity is the scan line's, not the segment count's, so segments sharing a scan line
      // run the same way.
      map::plotHatchLine(*options.plotSink,
                         {chord.x1, chord.y1, chord.x2, chord.y2, family.colour, chord.scanLine % 2 == 0});
    }
  });
  return segments;
}

}  // namespace korvo::output
