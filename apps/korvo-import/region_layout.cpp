/*
 * Turns a feature's rings, lines and points into region layouts whose coordinates are already
 * text. Points become text first and are compared only in that form, so repeats are judged by what
 * the file will hold, not by the source doubles. featureLayouts drives the builders, and the
 * counts are later derived from the kind and the number of points kept.
 */
#include "region_layout.h"

#include "common/number_format.h"

namespace korvo::importer {

namespace {

WrittenPoint written(const MapPoint& point) { return {coordinateText(point.x), coordinateText(point.y)}; }

// The points as written, without repeats of the point before and without a
// last point that repeats the first.
std::vector<WrittenPoint> distinctPoints(const PointList& points, bool closed) {
  // A ring whose points all read the same shrinks to one point here, which outlineLayout then
  // drops.
  std::vector<WrittenPoint> out;
  out.reserve(points.size() + 2);  // and the closing point of an outline, and its return to the first
  for (const MapPoint& point : points) {
    WrittenPoint w = written(point);
    if (out.empty() || !(out.back() == w)) out.push_back(std::move(w));
  }
  while (closed && out.size() > 1 && out.back() == out.front()) out.pop_back();
  return out;
}

}  // namespace

std::string coordinateText(double value) {
  char text[common::kFreeNumberMaxChars];
  // Narrowing to a single real comes first, so that the digits are those of the value the program
  // will hold.
  const std::size_t length = common::freeNumberChars(static_cast<float>(value), text);
  const std::size_t start = text[0] == ' ' ? 1 : 0;
  return std::string(text + start, length - start);
}

int RegionLayout::countItem() const {
  const int n = static_cast<int>(points.size());
  switch (kind) {
    case LayoutKind::Outline: return n;
    case LayoutKind::OpenLine: return -n;
    case LayoutKind::Point: return 1;
  }
  return n;
}

// A lone triangle is written as 4 points and stores 3; with a second triangle it is 9 written and
// 8 stored.
int RegionLayout::storedPoints() const {
  const int n = static_cast<int>(points.size());
  return kind == LayoutKind::Outline ? n - 1 : n;
}

bool RegionLayout::fitsOneRegion() const {
  const int n = static_cast<int>(points.size());
  return kind == LayoutKind::Outline ? n <= kMaxWrittenOutlinePoints : n <= kMaxStoredPointsPerRegion;
}

std::optional<RegionLayout> outlineLayout(const std::vector<PointList>& rings) {
  RegionLayout layout{LayoutKind::Outline, {}};
  for (const PointList& ring : rings) {
    std::vector<WrittenPoint> points = distinctPoints(ring, true);
    // Skipped before the first-ring test, so the first ring that survives becomes the start of the
    // outline.
    if (points.size() < 3) continue;
    if (layout.points.empty()) {
      layout.points = std::move(points);
      layout.points.push_back(layout.points.front());  // ends the first ring
      continue;
    }
    const WrittenPoint start = points.front();
    layout.points.insert(layout.points.end(), points.begin(), points.end());
    layout.points.push_back(start);                   // closes this ring
    // The order matters: the ring must close on its own start before the return. A triangle after
    // the first ring thus adds 5 points.
    layout.points.push_back(layout.points.front());  // back to the outline's first point
  }
  if (layout.points.empty()) return std::nullopt;
  return layout;
}

std::optional<RegionLayout> openLineLayout(const PointList& line) {
  std::vector<WrittenPoint> points = distinctPoints(line, false);
  if (points.size() < 2) return std::nullopt;
  return RegionLayout{LayoutKind::OpenLine, std::move(points)};
}

RegionLayout pointLayout(const MapPoint& point) { return RegionLayout{LayoutKind::Point, {written(point)}}; }

std::vector<RegionLayout> featureLayouts(const FeatureParts& parts) {
  std::vector<RegionLayout> layouts;
  if (auto outline = outlineLayout(parts.rings)) layouts.push_back(std::move(*outline));
  for (const PointList& line : parts.lines) {
    if (auto open = openLineLayout(line)) layouts.push_back(std::move(*open));
  }
  for (const MapPoint& point : parts.points) layouts.push_back(pointLayout(point));
  return layouts;
}

}  // namespace korvo::importer
