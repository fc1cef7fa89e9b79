/*
 * Turns one region of the store into table rows and a box in screen pixels, kept as reals.
 * buildRegionRows clears the table, picks a builder by the region's stored point count and returns
 * the box, which screenVisibility then classes against the screen edges. Outlines and open lines
 * share one polyline builder; points and circles make their own shapes around a single centre. An
 * empty box means that nothing was built, and it classes as off the screen. outlinePolygon reads
 * the same projected points but leaves the segment table alone. The only state kept between calls
 * is the table of circle cosines and sines.
 */
#include "map/region_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace korvo::map {
namespace {

// Step 89 lands at 6.28304 radians, just short of a full turn, so the 90th row runs over the first
// one again and leaves no visible gap.
constexpr float kCircleStepRadians = 0.070596f;

void addToBox(ScreenBox& box, ScreenPoint p) {
  box.minColumn = std::min(box.minColumn, p.column);
  box.maxColumn = std::max(box.maxColumn, p.column);
  box.minRow = std::min(box.minRow, p.row);
  box.maxRow = std::max(box.maxRow, p.row);
}

SegmentRow rowBetween(ScreenPoint a, ScreenPoint b) { return {a.column, a.row, b.column, b.row}; }

// The region's points that can be read: those within the used coordinate
// slots (a damaged store never makes us read past the slots).
int readablePoints(const Region& region) {
  const int wanted = regionPointCount(region.pointCount);
  // The limit is the size of the slot array: a region at slot 5990 has 11 slots left, so at most 5
  // whole points are read, whatever its count says. A first slot beyond the array gives a negative
  // number, which the clamp below turns into 0.
  const int slotsLeft = kCoordinateSlots - static_cast<int>(region.firstSlot);
  return std::clamp(std::min(wanted, slotsLeft / 2), 0, kCoordinateSlots / 2);
}

// Reads the given slot and the one after it without a check; callers bound the slot beforehand
// through readablePoints.
ScreenPoint pointAt(const RegionStore& store, const ViewWindow& window, int slot) {
  return projectPoint(window, store.slots[static_cast<std::size_t>(slot)],
                      store.slots[static_cast<std::size_t>(slot) + 1]);
}

// The first point after point 0 that lies where point 0 lies (the end of the
// first ring), or -1, read from the rows built: row j - 1 ends on point j. A
// loop of its own costs less than a test on every point while building.
int firstRingEnd(const SegmentTable& table, int pointCount) {
  // The exact comparison of reals works because a point stored twice with the same coordinates
  // goes through the same arithmetic and projects to identical values. An outline of one point
  // never enters the loop and gives -1.
  const SegmentRow& first = table.rows[0];
  for (int j = 1; j < pointCount; ++j) {
    const SegmentRow& row = table.rows[static_cast<std::size_t>(j - 1)];
    if (row.x2 == first.x1 && row.y2 == first.y1) return j;
  }
  return -1;
}

// Rows of a polyline through the points first..first+count-1, optionally
// closing back to the first point. Returns firstRingEnd. The window and
// the box are worked on as local copies: the rows written could otherwise be
// the same memory, as far as the compiler knows, and each point would read and
// write them again.
int buildPolylineRows(const RegionStore& store, const ViewWindow& window, int firstSlot, int pointCount,
                      bool closed, SegmentTable& table, ScreenBox& box) {
  const ViewWindow view = window;
  ScreenBox extent = box;
  const ScreenPoint first = pointAt(store, view, firstSlot);
  addToBox(extent, first);
  ScreenPoint previous = first;
  int row = 0;
  for (int j = 1; j < pointCount; ++j) {
    const ScreenPoint p = pointAt(store, view, firstSlot + 2 * j);
    addToBox(extent, p);
    table.rows[static_cast<std::size_t>(row++)] = rowBetween(previous, p);
    previous = p;
  }
  // With n points the loop has made n - 1 rows and this one makes the nth. When the last point
  // already repeats the first, the closing row has no length, and suppressRingJoins takes it out.
  if (closed) table.rows[static_cast<std::size_t>(row++)] = rowBetween(previous, first);
  table.rowCount = row;
  table.regionRowCount = row;
  box = extent;
  return firstRingEnd(table, pointCount);
}

// Every row from the end of the first ring on that starts or ends at point 0
// is a join between rings and is not drawn.
void suppressRingJoins(SegmentTable& table, int ringEnd) {
  // The search starts at row 1 or later, so row 0, whose start is the reference here, is never
  // suppressed itself.
  const SegmentRow& firstRow = table.rows[0];
  const float column0 = firstRow.x1;
  const float row0 = firstRow.y1;
  // For the points A B C A D E F D the first ring ends at point 3. Row 3 (A to D) and the closing
  // row 7 (D to A) touch A and are suppressed, while rows 4 to 6 draw the second ring.
  for (int j = ringEnd; j < table.rowCount; ++j) {
    SegmentRow& r = table.rows[static_cast<std::size_t>(j)];
    const bool startsAt0 = r.x1 == column0 && r.y1 == row0;
    const bool endsAt0 = r.x2 == column0 && r.y2 == row0;
    if (startsAt0 || endsAt0) suppress(r);
  }
}

void buildOutlineRows(const RegionStore& store, const ViewWindow& window, const Region& region,
                      SegmentTable& table, ScreenBox& box) {
  // A closed outline needs as many rows as points, so the points are cut to the number of region
  // rows.
  const int points = std::min(readablePoints(region), kRegionRows);
  if (points < 1) return;
  const int ringEnd = buildPolylineRows(store, window, region.firstSlot, points, true, table, box);
  if (ringEnd > 0) suppressRingJoins(table, ringEnd);
}

void buildOpenLineRows(const RegionStore& store, const ViewWindow& window, const Region& region,
                       SegmentTable& table, ScreenBox& box) {
  // An open line has one row fewer than points, so one point more than the region rows still fits.
  const int points = std::min(readablePoints(region), kRegionRows + 1);
  if (points < 1) return;
  buildPolylineRows(store, window, region.firstSlot, points, false, table, box);
}

void buildPointRows(const RegionStore& store, const ViewWindow& window, const Region& region,
                    SegmentTable& table, ScreenBox& box) {
  if (readablePoints(region) < 1) return;
  const ScreenPoint c = pointAt(store, window, region.firstSlot);
  // The square is sized in pixels after projection, so it stays the same at every zoom: a centre
  // at (100, 50) gives corners from (99, 49) to (101, 51). The box is taken from the corners, not
  // from the centre.
  const std::array<ScreenPoint, 4> corners{{{c.column - 1, c.row - 1},
                                            {c.column + 1, c.row - 1},
                                            {c.column + 1, c.row + 1},
                                            {c.column - 1, c.row + 1}}};
  for (std::size_t k = 0; k < corners.size(); ++k) {
    addToBox(box, corners[k]);
    table.rows[k] = rowBetween(corners[k], corners[(k + 1) % corners.size()]);
  }
  table.rowCount = table.regionRowCount = static_cast<int>(corners.size());
}

void buildCircleRows(const RegionStore& store, const ViewWindow& window, const Region& region,
                     SegmentTable& table, ScreenBox& box) {
  const int slot = region.firstSlot;
  // A circle reads four slots, so 5997 is the last first slot that fits. Otherwise the table stays
  // cleared and the box empty.
  if (slot + 4 > kCoordinateSlots) return;
  const float x = store.slots[static_cast<std::size_t>(slot)];
  const float y = store.slots[static_cast<std::size_t>(slot) + 1];
  const float d1 = store.slots[static_cast<std::size_t>(slot) + 2];
  const float d2 = store.slots[static_cast<std::size_t>(slot) + 3];
  const CircleTables& tables = circleTables();
  ScreenPoint previous{};
  // D1 stretches the cosine along X and D2 the sine along Y, each before projection, so unequal
  // values or scales give an ellipse. Point 0 has no row before it, hence 91 points make 90 rows.
  for (std::size_t t = 0; t < kCirclePoints; ++t) {
    const ScreenPoint p{(x + d1 * tables.cosines[t] - window.left) * window.xScale,
                        (y + d2 * tables.sines[t] - window.top) * window.yScale};
    addToBox(box, p);
    if (t > 0) table.rows[t - 1] = rowBetween(previous, p);
    previous = p;
  }
  table.rowCount = table.regionRowCount = kCirclePoints - 1;
}

CircleTables makeCircleTables() {
  CircleTables tables;
  for (int t = 0; t < kCirclePoints; ++t) {
    const float angle = static_cast<float>(t) * kCircleStepRadians;
    tables.cosines[static_cast<std::size_t>(t)] = std::cos(angle);
    tables.sines[static_cast<std::size_t>(t)] = std::sin(angle);
  }
  return tables;
}

}  // namespace

Visibility screenVisibility(const ScreenBox& box, bool wholeMapShown) {
  // An empty box ends here as well, since its largest column is far below 0.
  if (box.maxColumn < 0 || box.minRow > kLastRow || box.minColumn > kLastColumn || box.maxRow < 0) {
    return Visibility::OffScreen;
  }
  if (box.minColumn >= 0 && box.maxColumn <= kLastColumn && box.minRow >= 0 && box.maxRow <= kLastRow) {
    return Visibility::Inside;
  }
  // A box with columns from -0.2 to 319.3 and its rows on the screen counts as inside in a
  // whole-map view but as partial in any other. A column of exactly -0.5 stays partial in both.
  const bool roundsOnScreen = box.minColumn > -kHalfPixel && box.maxColumn < kLastColumn + kHalfPixel &&
                              box.minRow > -kHalfPixel && box.maxRow < kLastRow + kHalfPixel;
  return wholeMapShown && roundsOnScreen ? Visibility::Inside : Visibility::Partial;
}

RegionStyle regionStyle(RegionKind kind, const MapColours& colours) {
  switch (kind) {
    case RegionKind::Outline: return {kind, colours.outlineColour, colours.secondColour, true, true};
    case RegionKind::OpenLine: return {kind, colours.lineColour, 0, false, colours.lineColour != 0};
    case RegionKind::Point: return {kind, colours.pointColour, colours.secondColour, true, colours.pointColour != 0};
    case RegionKind::Circle: return {kind, colours.circleColour, 0, false, colours.circleColour != 0};
  }
  // Reached only by a value outside the enumeration; the default style has colour 0 and so draws
  // no rows.
  return {};
}

const CircleTables& circleTables() {
  // Built on the first call and kept for the life of the program, so the reference returned stays
  // valid.
  static const CircleTables tables = makeCircleTables();
  return tables;
}

ScreenBox buildRegionRows(const RegionStore& store, const ViewWindow& window, int regionIndex,
                          SegmentTable& table) {
  // Clearing comes before the index check, so a refused region does not leave the rows of the
  // previous one behind.
  clearSegments(table);
  ScreenBox box;
  // The region array has one entry more than a file may have regions, for the end mark; this limit
  // keeps that entry from being taken for a region.
  if (regionIndex < 0 || regionIndex >= std::min(store.regionCount, kMaxRegionsPerFile)) return box;
  const Region& region = store.regions[static_cast<std::size_t>(regionIndex)];
  switch (regionKind(region.pointCount)) {
    case RegionKind::Outline: buildOutlineRows(store, window, region, table, box); break;
    case RegionKind::OpenLine: buildOpenLineRows(store, window, region, table, box); break;
    case RegionKind::Point: buildPointRows(store, window, region, table, box); break;
    case RegionKind::Circle: buildCircleRows(store, window, region, table, box); break;
  }
  return box;
}

int outlinePolygon(const RegionStore& store, const ViewWindow& window, int regionIndex, std::span<float> xs,
                   std::span<float> ys) {
  if (regionIndex < 0 || regionIndex >= std::min(store.regionCount, kMaxRegionsPerFile)) return 0;
  const Region& region = store.regions[static_cast<std::size_t>(regionIndex)];
  if (regionKind(region.pointCount) != RegionKind::Outline) return 0;
  const int points = std::min(readablePoints(region), kRegionRows);
  // Room for the repeated first point is required up front: 4 points need 5 entries in both spans.
  // If either is too short, nothing is written.
  const std::size_t needed = static_cast<std::size_t>(points) + 1;
  if (points < 1 || xs.size() < needed || ys.size() < needed) return 0;
  // Joins between rings stay in the polygon, unlike in the segment table, so several rings form
  // one continuous path.
  for (int j = 0; j < points; ++j) {
    const ScreenPoint p = pointAt(store, window, region.firstSlot + 2 * j);
    xs[static_cast<std::size_t>(j)] = p.column;
    ys[static_cast<std::size_t>(j)] = p.row;
  }
  xs[static_cast<std::size_t>(points)] = xs[0];
  ys[static_cast<std::size_t>(points)] = ys[0];
  return points + 1;
}

}  // namespace korvo::map
