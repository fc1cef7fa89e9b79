#include "map/view_window.h"

#include <cmath>

namespace korvo::map {

namespace {

constexpr float kFullBoxSize = 20;

void placeTaller(ViewWindow& window) {
  const float grown = window.height * window.aspect;
  const float growth = grown - window.height;
  window.height = grown;
  switch (window.placementCode) {
    case kPlaceBottom: window.top -= growth; break;
    case kPlaceTop: break;
    default: window.top -= growth / 2; break;
  }
}

void placeWider(ViewWindow& window) {
  const float grown = window.width / window.aspect;
  const float growth = grown - window.width;
  window.width = grown;
  switch (window.placementCode) {
    case kPlaceLeft: break;
    case kPlaceRight: window.left -= growth; break;
    default: window.left -= growth / 2; break;
  }
}

}  // namespace

float latitudeFactor(const MapSet& mapSet) {
  const bool withinPoles = mapSet.ymin >= -90 && mapSet.ymin <= 90 && mapSet.ymax >= -90 && mapSet.ymax <= 90;
  if (!mapSet.latLong || !withinPoles) return 1;
  return std::cos(mapSet.ymax * kDegreesToRadians);
}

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
}

namespace {

// A map with no extent on one side (a single point, a straight east-west or
// north-south line) would give an infinite scale: the flat side takes the
// size of the other one, or one map unit when both are flat, centred on the
// map, and the placement rule then keeps the proportions as for any map.
void giveFlatWindowAnExtent(ViewWindow& window) {
  const bool flatX = !(window.width > 0);
  const bool flatY = !(window.height > 0);
  if (!flatX && !flatY) return;
  const float size = flatX && flatY ? 1.0f : (flatX ? window.height : window.width);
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
  window.left = mapSet.xmin;
  window.top = mapSet.ymin;
  window.width = mapSet.xmax - mapSet.xmin;
  window.height = mapSet.ymax - mapSet.ymin;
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

}  // namespace korvo::map
