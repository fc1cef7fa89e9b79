#pragma once
// Reading a vector layer through GDAL's OGR: the one place of the import tool
// that sees GDAL.
//
// The features are read in the layer's order, filtered by the attribute
// filter when one is given, reprojected to longitude and latitude unless the
// layer's own coordinates are kept, and simplified where a feature does not
// fit one region of the store (see fitted_geometry.h).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "import_model.h"

namespace korvo::importer {

struct LayerContents {
  std::string layerName;
  int layerCount = 1;         // layers in the input
  std::string coordinates;    // what the written coordinates are, for the summary
  bool latLong = true;        // the map is answered "Yes" to the lat-long question
  std::string nameItem;       // the format file's text field for the names
  std::vector<std::string> fieldItems;  // the format file's numeric fields
  std::vector<ImportedFeature> features;
  int simplifiedToFit = 0;    // features simplified so that they fit one region
  int withoutGeometry = 0;    // features skipped: no geometry, or nothing left of it
  int notNumbers = 0;         // features skipped: a coordinate NaN or infinite
  int outOfRange = 0;         // features skipped: a coordinate beyond a single real's range
};

// What was left out of the layer and why, for the summary ("2 features
// without geometry left out; ..."); empty when nothing was.
std::string leftOutText(const LayerContents& contents);

// Called now and then while features are read: done so far, all (or -1).
using ReadProgress = std::function<void(long long done, long long total)>;

// What --info shows of an input: per layer its geometry type, feature
// count, extent and coordinate system, and every field with its type and
// the first value set in it. Throws ImportError for an input that cannot be
// opened.
std::string layerInfo(const std::string& input);

// Throws ImportError with the one-line reason.
LayerContents readLayer(const LayerRequest& request, const ReadProgress& progress);

}  // namespace korvo::importer
