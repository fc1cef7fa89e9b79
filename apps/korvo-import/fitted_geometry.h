#pragma once
// A feature's geometry taken apart into rings, lines and points, simplified
// where it does not fit the region store.
//
// A feature whose outline takes more than 1100 points, or one of whose lines
// takes more than 1100, is simplified with GDAL's topology-preserving
// simplification at a growing tolerance until every region it makes fits.
#include <ogr_geometry.h>

#include <optional>
#include <string>

#include "import_model.h"

namespace korvo::importer {

FeatureParts partsOf(const OGRGeometry& geometry);

// Whether a feature's coordinates can be written: every one a number (not
// NaN, not infinite) and within what a single real of the map file holds.
enum class CoordinateCheck { Usable, NotNumbers, OutOfRange };
inline constexpr double kLargestCoordinate = 1.701412e38;

struct FittedParts {
  FeatureParts parts;
  std::vector<RegionLayout> layouts;  // the regions of the parts, each within the store's points
  bool simplifiedToFit = false;
  CoordinateCheck coordinates = CoordinateCheck::Usable;  // anything else: no parts
};

// `tolerance` (from --simplify) simplifies every feature first. `label`
// names the feature in the message of a feature that cannot be made to fit.
// A feature whose coordinates cannot be written gives no parts and says why.
FittedParts fitGeometry(const OGRGeometry& geometry, std::optional<double> tolerance, const std::string& label);

}  // namespace korvo::importer
