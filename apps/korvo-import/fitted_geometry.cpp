/*
 * Breaks a geometry into rings, lines and points, and coarsens it until each region laid out from
 * it fits the region store. fitGeometry drives this: it takes the parts, turns away unusable
 * coordinates, lays the parts out, and only when a layout is too large tries growing tolerances.
 * Each try repeats the path from simplified geometry through parts to layouts, because only the
 * layouts tell whether it fits.
 */
#include "fitted_geometry.h"

#include <ogr_geometry.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "region_layout.h"

namespace korvo::importer {

namespace {

// The tolerance of the first try, as a part of the feature's extent, how
// much it grows per try, and how many tries there are.
constexpr double kFirstToleranceShare = 1.0 / 4000.0;
// For an extent of 10 the tries use 0.0025, 0.00375, 0.005625 and so on; the fortieth is more than
// 1,800 times the extent.
constexpr double kToleranceGrowth = 1.5;
constexpr int kSimplifyTries = 40;

PointList pointsOf(const OGRSimpleCurve& curve) {
  PointList points;
  points.reserve(static_cast<std::size_t>(curve.getNumPoints()));
  for (int i = 0; i < curve.getNumPoints(); ++i) points.push_back({curve.getX(i), curve.getY(i)});
  return points;
}

void addPolygon(const OGRPolygon& polygon, FeatureParts& parts) {
  for (const OGRLinearRing* ring : polygon) parts.rings.push_back(pointsOf(*ring));
}

void addParts(const OGRGeometry& geometry, FeatureParts& parts) {
  if (geometry.IsEmpty()) return;
  // Arcs are turned into straight segments first; the linear result has no curves left, so this
  // branch is not taken again for it.
  if (geometry.hasCurveGeometry()) {
    const std::unique_ptr<OGRGeometry> linear(geometry.getLinearGeometry());
    if (linear) addParts(*linear, parts);
    return;
  }
  // Drops the Z and M flags, so that a 3D polygon takes the same branch as a flat one.
  const OGRwkbGeometryType type = wkbFlatten(geometry.getGeometryType());
  if (type == wkbPoint) {
    const auto& point = *geometry.toPoint();
    parts.points.push_back({point.getX(), point.getY()});
  } else if (type == wkbLineString) {
    parts.lines.push_back(pointsOf(*geometry.toLineString()));
  } else if (type == wkbPolygon || type == wkbTriangle) {
    addPolygon(*geometry.toPolygon(), parts);
  } else if (OGR_GT_IsSubClassOf(type, wkbGeometryCollection)) {
    for (const OGRGeometry* member : *geometry.toGeometryCollection()) addParts(*member, parts);
  } else if (OGR_GT_IsSubClassOf(type, wkbPolyhedralSurface)) {
    // forceToMultiPolygon takes over its argument, hence the clone.
    const std::unique_ptr<OGRGeometry> polygons(OGRGeometryFactory::forceToMultiPolygon(geometry.clone()));
    if (polygons) addParts(*polygons, parts);
  }
}

bool fits(const std::vector<RegionLayout>& layouts) {
  // True for an empty list of layouts too.
  return std::all_of(layouts.begin(), layouts.end(), [](const RegionLayout& r) { return r.fitsOneRegion(); });
}

int largestRegionPoints(const std::vector<RegionLayout>& layouts) {
  int largest = 0;
  for (const RegionLayout& layout : layouts) {
    largest = std::max(largest, static_cast<int>(layout.points.size()));
  }
  return largest;
}

std::unique_ptr<OGRGeometry> simplified(const OGRGeometry& geometry, double tolerance) {
  std::unique_ptr<OGRGeometry> result(geometry.SimplifyPreserveTopology(tolerance));
  if (!result) result.reset(geometry.Simplify(tolerance));
  return result;
}

double extentOf(const OGRGeometry& geometry) {
  OGREnvelope envelope;
  geometry.getEnvelope(&envelope);
  return std::max(envelope.MaxX - envelope.MinX, envelope.MaxY - envelope.MinY);
}

CoordinateCheck checkCoordinates(const FeatureParts& parts) {
  CoordinateCheck check = CoordinateCheck::Usable;
  auto look = [&check](const MapPoint& p) {
    // NotNumbers outranks OutOfRange whatever the order: 1e39 then NaN ends as NotNumbers, and NaN
    // then 1e39 stays so. Infinity counts as NotNumbers.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      check = CoordinateCheck::NotNumbers;
    } else if (check == CoordinateCheck::Usable &&
               (std::fabs(p.x) > kLargestCoordinate || std::fabs(p.y) > kLargestCoordinate)) {
      check = CoordinateCheck::OutOfRange;
    }
  };
  for (const PointList& ring : parts.rings) std::for_each(ring.begin(), ring.end(), look);
  for (const PointList& line : parts.lines) std::for_each(line.begin(), line.end(), look);
  std::for_each(parts.points.begin(), parts.points.end(), look);
  return check;
}

}  // namespace

FeatureParts partsOf(const OGRGeometry& geometry) {
  FeatureParts parts;
  addParts(geometry, parts);
  return parts;
}

FittedParts fitGeometry(const OGRGeometry& geometry, std::optional<double> tolerance, const std::string& label) {
  FittedParts fitted{partsOf(geometry), {}};
  fitted.coordinates = checkCoordinates(fitted.parts);
  if (fitted.coordinates != CoordinateCheck::Usable) return {{}, {}, false, fitted.coordinates};
  std::unique_ptr<OGRGeometry> start(tolerance ? simplified(geometry, *tolerance) : nullptr);
  // When the --simplify pass gives nothing, the geometry is used as read.
  const OGRGeometry& base = start ? *start : geometry;
  if (start) fitted.parts = partsOf(base);
  fitted.layouts = featureLayouts(fitted.parts);
  if (fits(fitted.layouts)) return fitted;
  const int before = largestRegionPoints(fitted.layouts);
  double step = extentOf(base) * kFirstToleranceShare;
  // An extent of 0 gives a step of 0, which no growth would change, so the loop is skipped.
  for (int attempt = 0; attempt < kSimplifyTries && step > 0; ++attempt, step *= kToleranceGrowth) {
    // Each try starts from base rather than from the previous result, so the deviations do not add
    // up.
    const std::unique_ptr<OGRGeometry> smaller = simplified(base, step);
    if (!smaller) continue;
    FeatureParts parts = partsOf(*smaller);
    std::vector<RegionLayout> layouts = featureLayouts(parts);
    if (fits(layouts)) return {std::move(parts), std::move(layouts), true};
  }
  throw ImportError(label + " has " + std::to_string(before) + " points and no simplification brings it within " +
                    std::to_string(kMaxStoredPointsPerRegion) + ": leave it out with --where SQL");
}

}  // namespace korvo::importer
