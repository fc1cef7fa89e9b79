#pragma once
// What the import tool carries from the source layer to the files it writes.
//
// A feature of the layer becomes one region of the map: its polygon parts and
// holes the rings of one outline, a line an open line, a point a point. A
// feature of several lines or several points becomes one region per part, each
// with the feature's name and figures, because an open line and a point region
// hold one part only.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvo::importer {

// A conversion that cannot go on: the one-line reason shown to the user.
class ImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct MapPoint {
  double x = 0;
  double y = 0;
};
// The points of a ring without its closing point, or of a line.
using PointList = std::vector<MapPoint>;

// The geometry of one feature, taken apart by kind.
struct FeatureParts {
  std::vector<PointList> rings;  // every polygon's outer ring, then its holes, polygon after polygon
  std::vector<PointList> lines;
  std::vector<MapPoint> points;
};

// What is read from the input: which layer, which fields, which features,
// and how its coordinates are taken.
struct LayerRequest {
  std::string input;
  std::optional<std::string> layer;
  std::optional<std::string> nameField;
  std::vector<std::string> fields;
  std::optional<std::string> groupField;
  std::optional<std::string> where;
  std::optional<double> simplifyTolerance;
  bool keepCrs = false;
};

// How one region is written (region_layout.h).
enum class LayoutKind { Outline, OpenLine, Point };

struct WrittenPoint {
  std::string x;
  std::string y;
  friend bool operator==(const WrittenPoint&, const WrittenPoint&) = default;
};

struct RegionLayout {
  LayoutKind kind = LayoutKind::Point;
  std::vector<WrittenPoint> points;  // as written, the closing point included
  int countItem() const;             // the count written before the points
  int storedPoints() const;          // what the region store keeps
  bool fitsOneRegion() const;        // within the store's points per region
};

// One feature as the tool writes it: text in the program's character set.
struct ImportedFeature {
  long long featureId = 0;
  std::string name;   // cut to the region name width
  std::string group;  // the --group field's text, empty without it
  std::vector<std::optional<double>> values;  // the --fields values in order; nothing for a null
  FeatureParts parts;
  // The regions its parts make, as written: laid out once when the layer is
  // read (the fit needs them); a feature without them is laid out when the
  // files are planned, as is every feature whose coordinates were changed.
  std::vector<RegionLayout> layouts;
  bool simplifiedToFit = false;  // simplified so that it fits one region of the store
};

}  // namespace korvo::importer
