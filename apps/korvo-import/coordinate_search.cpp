/*
 * Runs a slow coordinate-system search in the background and hands the result to callers that wait
 * for it. The constructor starts the thread; search() works without the mutex, stores a
 * transformation or a failure text under it, sets searched_ and then sleeps until released_.
 * Readers block on searched_, so they may be called at any time after construction.
 */
#include "coordinate_search.h"

#include <cpl_error.h>

#include "import_model.h"

namespace korvo::importer {

namespace {

std::string lastGdalMessage() {
  std::string message = CPLGetLastErrorMsg();
  while (!message.empty() && (message.back() == '\n' || message.back() == '.')) message.pop_back();
  const auto lineEnd = message.find('\n');
  return lineEnd == std::string::npos ? message : message.substr(0, lineEnd);
}

}  // namespace

CoordinateSearch::CoordinateSearch(std::unique_ptr<OGRSpatialReference> source)
    : thread_(&CoordinateSearch::search, this, std::move(source)) {}

CoordinateSearch::~CoordinateSearch() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return searched_; });
  // Destroyed while the search thread still sleeps: released_ is what lets that thread end.
  found_.reset();
  released_ = true;
  lock.unlock();
  changed_.notify_all();
  thread_.join();
}

void CoordinateSearch::search(std::unique_ptr<OGRSpatialReference> source) {
  std::unique_ptr<OGRCoordinateTransformation> found;
  std::optional<std::string> failure;
  try {
    OGRSpatialReference target;
    target.importFromEPSG(4326);
    target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    source->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    // Longitude and latitude already: nothing to turn, and no way to find.
    if (!source->IsSame(&target)) {
      // Clears what an earlier call left, so that the text read after a failure belongs to this
      // call.
      CPLErrorReset();
      found.reset(OGRCreateCoordinateTransformation(source.get(), &target));
      if (!found) failure = lastGdalMessage();
    }
  } catch (const std::exception& error) {
    failure = error.what();
  }
  std::unique_lock lock(mutex_);
  found_ = std::move(found);
  failure_ = std::move(failure);
  searched_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return released_; });
}

const OGRCoordinateTransformation* CoordinateSearch::transformation() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return searched_; });
  if (failure_) throw ImportError(*failure_);
  return found_.get();
}

std::unique_ptr<OGRCoordinateTransformation> CoordinateSearch::copyForThisThread() {
  const OGRCoordinateTransformation* way = transformation();
  // Taken only now: transformation() locks the same non-recursive mutex, so holding it across that
  // call would deadlock.
  const std::lock_guard lock(mutex_);
  return std::unique_ptr<OGRCoordinateTransformation>(way ? way->Clone() : nullptr);
}

}  // namespace korvo::importer
