#include "map/view_window.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/angles.h"
#include "map/region_geometry.h"

namespace korvo::map {

namespace {

constexpr float kFullBoxSize = 20;
constexpr int kScreenColumns = 320;
constexpr int kScreenRows = 200;

// A window grown beyond the largest real keeps the largest real.
void placeTaller(ViewWindow& window) {
  const float grown = std::min(window.height * window.aspect, FLT_MAX);
  const float growth = grown - window.height;
  window.height = grown;
  switch (window.placementCode) {
    case kPlaceBottom: window.top -= growth; break;
    case kPlaceTop: break;
    default: window.top -= growth / 2; break;
  }
  window.top = std::max(window.top, -FLT_MAX);
}

void placeWider(ViewWindow& window) {
  const float grown = std::min(window.width / window.aspect, FLT_MAX);
  const float growth = grown - window.width;
  window.width = grown;
  switch (window.placementCode) {
    case kPlaceLeft: break;
    case kPlaceRight: window.left -= growth; break;
    default: window.left -= growth / 2; break;
  }
  window.left = std::max(window.left, -FLT_MAX);
}

}  // namespace

float latitudeFactor(const MapSet& mapSet) {
  const bool withinPoles = mapSet.ymin >= -90 && mapSet.ymin <= 90 && mapSet.ymax >= -90 && mapSet.ymax <= 90;
  if (!mapSet.latLong || !withinPoles) return 1;
  // Internal Y is the latitude negated: ymax is the southern edge, which is
  // the edge nearer the equator unless the whole map lies south of it; there
  // the northern edge (ymin) is.
  const float edgeNearerEquator = mapSet.ymin > 0 ? mapSet.ymin : mapSet.ymax;
  return std::max(std::cos(edgeNearerEquator * common::kDegreesToRadians), kMinLatitudeFactor);
}

namespace {

// Every corner of the map's box rounds onto the screen.
bool showsWholeMap(const ViewWindow& window, const MapSet& mapSet) {
  const auto onScreen = [](float at, float last) { return at > -kHalfPixel && at < last + kHalfPixel; };
  return onScreen((mapSet.xmin - window.left) * window.xScale, kLastColumn) &&
         onScreen((mapSet.xmax - window.left) * window.xScale, kLastColumn) &&
         onScreen((mapSet.ymin - window.top) * window.yScale, kLastRow) &&
         onScreen((mapSet.ymax - window.top) * window.yScale, kLastRow);
}

}  // namespace

void setupProjection(ViewWindow& window, const MapSet& mapSet) {
  window.right = window.left + window.width;
  window.bottom = window.top + window.height;
  if (window.scaleSet != 1) {
    window.aspect = latitudeFactor(mapSet) * window.width * kScreenRatio / window.height;
    if (window.aspect > 1) placeTaller(window);
    if (window.aspect < 1) placeWider(window);
    window.scaleSet = 1;
  }
  window.xScale = 319 / window.width;
  window.yScale = 199 / window.height;
  window.wholeMapShown = showsWholeMap(window, mapSet);
}

namespace {

// The smallest extent the reals carry at a coordinate: one real step for
// each of the screen's columns (or rows), and never so small that pixels per
// map unit would be no real.
float narrowestExtent(float from, float extent, int pixels) {
  const float magnitude = std::max({std::fabs(from), std::fabs(from + extent), FLT_MIN});
  const float step = std::nextafter(magnitude, FLT_MAX) - magnitude;
  const float finiteScale = static_cast<float>(pixels) / FLT_MAX * 4;
  return std::max(step * static_cast<float>(pixels), finiteScale);
}

bool isReal(float value) { return std::isfinite(value); }

// The extent of a box side; one that the reals cannot hold (a map from
// -3E+38 to 3E+38) is cut to the largest real about the side's middle.
void boxSide(float low, float high, float& from, float& extent) {
  const double wide = static_cast<double>(high) - static_cast<double>(low);
  if (wide <= FLT_MAX) {
    from = low;
    extent = static_cast<float>(wide);
    return;
  }
  const double middle = static_cast<double>(low) / 2 + static_cast<double>(high) / 2;
  from = static_cast<float>(middle - FLT_MAX / 2.0);
  extent = FLT_MAX;
}

// A map with no extent on one side (a single point, a straight east-west or
// north-south line), or one too small for the reals to show, would give an
// infinite scale: the flat side takes the size of the other one, or one map
// unit when both are flat, centred on the map, and the placement rule then
// keeps the proportions as for any map.
void giveFlatWindowAnExtent(ViewWindow& window) {
  const bool flatX = !(window.width >= narrowestExtent(window.left, window.width, kScreenColumns));
  const bool flatY = !(window.height >= narrowestExtent(window.top, window.height, kScreenRows));
  if (!flatX && !flatY) return;
  float size = flatX && flatY ? 1.0f : (flatX ? window.height : window.width);
  size = std::max({size, narrowestExtent(window.left, size, kScreenColumns),
                   narrowestExtent(window.top, size, kScreenRows)});
  if (flatX) {
    window.left -= size / 2;
    window.width = size;
  }
  if (flatY) {
    window.top -= size / 2;
    window.height = size;
  }
}

}  // namespace

void restoreWindow(ViewWindow& window, const MapSet& mapSet, int placementCode) {
  boxSide(mapSet.xmin, mapSet.xmax, window.left, window.width);
  boxSide(mapSet.ymin, mapSet.ymax, window.top, window.height);
  giveFlatWindowAnExtent(window);
  window.scaleSet = 0;
  window.placementCode = placementCode;
  setupProjection(window, mapSet);
}

void zoomIn(ViewWindow& window, int boxX, int boxY, int size) {
  window.left += static_cast<float>(boxX) / window.xScale;
  window.top += static_cast<float>(boxY) / window.yScale;
  window.width = window.width * static_cast<float>(size) / kFullBoxSize;
  window.height = window.height * static_cast<float>(size) / kFullBoxSize;
}

void zoomOut(ViewWindow& window, int boxX, int boxY, int size) {
  window.left -= kFullBoxSize * static_cast<float>(boxX) / (static_cast<float>(size) * window.xScale);
  window.top -= kFullBoxSize * static_cast<float>(boxY) / (static_cast<float>(size) * window.yScale);
  window.width = window.width * kFullBoxSize / static_cast<float>(size);
  window.height = window.height * kFullBoxSize / static_cast<float>(size);
}

bool windowIsUsable(const ViewWindow& window, const MapSet& mapSet) {
  const float right = window.left + window.width;
  const float bottom = window.top + window.height;
  if (!isReal(window.left) || !isReal(window.top) || !isReal(right) || !isReal(bottom)) return false;
  if (!(window.width >= narrowestExtent(window.left, window.width, kScreenColumns))) return false;
  if (!(window.height >= narrowestExtent(window.top, window.height, kScreenRows))) return false;
  ViewWindow restored;
  restoreWindow(restored, mapSet, kPlaceCenter);
  const float widest = std::min(restored.width * kMaxZoomOutFactor, FLT_MAX);
  const float tallest = std::min(restored.height * kMaxZoomOutFactor, FLT_MAX);
  return window.width <= widest && window.height <= tallest;
}

namespace {

template <class Zoom>
bool tryZoom(ViewWindow& window, const MapSet& mapSet, Zoom zoom) {
  ViewWindow zoomed = window;
  zoom(zoomed);
  if (!windowIsUsable(zoomed, mapSet)) return false;
  window = zoomed;
  return true;
}

}  // namespace

bool tryZoomIn(ViewWindow& window, const MapSet& mapSet, int boxX, int boxY, int size) {
  return tryZoom(window, mapSet, [&](ViewWindow& w) { zoomIn(w, boxX, boxY, size); });
}

bool tryZoomOut(ViewWindow& window, const MapSet& mapSet, int boxX, int boxY, int size) {
  return tryZoom(window, mapSet, [&](ViewWindow& w) { zoomOut(w, boxX, boxY, size); });
}

}  // namespace korvo::map
