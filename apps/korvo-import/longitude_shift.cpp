/*
 * Measures how wide a layer is in longitude as read and with its negative longitudes moved up by
 * 360, and makes that move in place. The measuring leaves the features untouched, so a caller can
 * decide first and shift afterwards. Rings, lines and loose points take part in both steps.
 */
#include "longitude_shift.h"

#include <algorithm>
#include <limits>

namespace korvo::importer {

namespace {

constexpr double kFullCircle = 360;

template <class Visit>
void forEachPoint(const std::vector<ImportedFeature>& features, Visit&& visit) {
  for (const ImportedFeature& feature : features) {
    for (const PointList& ring : feature.parts.rings) std::for_each(ring.begin(), ring.end(), visit);
    for (const PointList& line : feature.parts.lines) std::for_each(line.begin(), line.end(), visit);
    std::for_each(feature.parts.points.begin(), feature.parts.points.end(), visit);
  }
}

void shift(PointList& points) {
  for (MapPoint& point : points) {
    if (point.x < 0) point.x += kFullCircle;
  }
}

}  // namespace

std::optional<LongitudeSpans> pacificShiftSpans(const std::vector<ImportedFeature>& features) {
  constexpr double kHuge = std::numeric_limits<double>::max();
  double west = kHuge, east = -kHuge, shiftedWest = kHuge, shiftedEast = -kHuge;
  forEachPoint(features, [&](const MapPoint& point) {
    west = std::min(west, point.x);
    east = std::max(east, point.x);
    const double shifted = point.x < 0 ? point.x + kFullCircle : point.x;
    shiftedWest = std::min(shiftedWest, shifted);
    shiftedEast = std::max(shiftedEast, shifted);
  });
  // With no point visited, the starting extremes are still crossed, so there is no span to
  // compare.
  if (west > east) return std::nullopt;
  const LongitudeSpans spans{east - west, shiftedEast - shiftedWest};
  // Points at 170 and -170 span 340 as read and 20 shifted (170 to 190); 20 is not above 170, so
  // the spans are returned.
  if (spans.shifted > spans.asRead / 2) return std::nullopt;
  return spans;
}

void shiftWestLongitudes(std::vector<ImportedFeature>& features) {
  for (ImportedFeature& feature : features) {
    for (PointList& ring : feature.parts.rings) shift(ring);
    for (PointList& line : feature.parts.lines) shift(line);
    shift(feature.parts.points);
  }
}

}  // namespace korvo::importer
