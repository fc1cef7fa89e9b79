#pragma once
// The way from a layer's coordinate system to longitude and latitude (WGS 84),
// looked for on a thread of its own while the layer's features are read:
// PROJ's search of its database for the ways between two datums (NAD83 to
// WGS 84 has dozens, each for its own area) takes as long as reading a
// layer of thousands of features.
//
// The thread keeps its PROJ context until the search is dropped, so that the
// way it found stays valid on every thread that uses it (GDAL hands a way
// the context of the thread it transforms on).
#include <ogr_spatialref.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace korvo::importer {

class CoordinateSearch {
 public:
  // `source` is the layer's coordinate system, a copy no other thread uses.
  explicit CoordinateSearch(std::unique_ptr<OGRSpatialReference> source);
  ~CoordinateSearch();
  CoordinateSearch(const CoordinateSearch&) = delete;
  CoordinateSearch& operator=(const CoordinateSearch&) = delete;

  // Waits for the search. Nothing when the layer is in longitude and
  // latitude already; throws ImportError when no way is found.
  const OGRCoordinateTransformation* transformation();

  // A copy of the way for one thread (GDAL's ways are used by one thread at
  // a time); the copies are made one after another.
  std::unique_ptr<OGRCoordinateTransformation> copyForThisThread();

 private:
  void search(std::unique_ptr<OGRSpatialReference> source);

  std::mutex mutex_;
  std::condition_variable changed_;
  bool searched_ = false;
  bool released_ = false;
  std::unique_ptr<OGRCoordinateTransformation> found_;
  std::optional<std::string> failure_;
  std::thread thread_;
};

}  // namespace korvo::importer
