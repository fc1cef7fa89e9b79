/*
 * Takes a region of the store to the screen in two steps: prepareRegion projects its rows into a
 * segment table and judges their box, then drawPreparedRegion notes the flags and hands the same
 * table to the screen, the plot sink or both. The table belongs to the caller, so one preparation
 * can serve several uses. Label points start from the same preparation but draw nothing. A
 * regionIndex counts within the stored map file; globalOffset turns it into an index of the
 * per-region tables.
 */
#include "map/draw.h"

#include <cstddef>

#include "map/clip.h"
#include "map/label_point.h"
#include "map/segment_drawing.h"

namespace korvo::map {
namespace {

bool isGlobalRegion(int global) { return global >= 0 && global < kMaxRegions; }

bool isStoredRegion(const RegionStore& store, int regionIndex) {
  return regionIndex >= 0 && regionIndex < store.regionCount && regionIndex < kMaxRegionsPerFile;
}

// An index outside the store counts as an outline, so that a style can be chosen without reading
// past the regions.
RegionKind kindOf(const RegionStore& store, int regionIndex) {
  if (!isStoredRegion(store, regionIndex)) return RegionKind::Outline;
  return regionKind(store.regions[static_cast<std::size_t>(regionIndex)].pointCount);
}

}  // namespace

PreparedRegion prepareRegion(const Session& session, int regionIndex, SegmentTable& table) {
  const MapState& map = session.map;
  PreparedRegion prepared;
  prepared.style = regionStyle(kindOf(map.store, regionIndex), session.map.colours);
  prepared.box = buildRegionRows(map.store, map.window, regionIndex, table);
  prepared.visibility = screenVisibility(prepared.box, map.window.wholeMapShown);
  // Clipping comes last because visibility is judged on the unclipped box; prepared.box keeps
  // those unclipped extents.
  if (prepared.visibility == Visibility::Partial) clipToScreen(table, prepared.style.closed);
  return prepared;
}

void drawRegion(Session& session, int regionIndex, int globalOffset) {
  drawRegion(session, regionIndex, globalOffset, nullptr);
}

void drawRegion(Session& session, int regionIndex, int globalOffset, const PlotSink* plotSink) {
  if (!isStoredRegion(session.map.store, regionIndex)) return;
  SegmentTable table;
  const PreparedRegion region = prepareRegion(session, regionIndex, table);
  drawPreparedRegion(session, regionIndex, globalOffset, table, region, plotSink);
}

bool noteRegionFlags(Session& session, int regionIndex, int globalOffset, const PreparedRegion& region) {
  if (!isStoredRegion(session.map.store, regionIndex)) return false;
  const int global = globalOffset + regionIndex;
  // A global number outside the tables skips both writes but still returns true, so the region is
  // drawn all the same.
  if (isGlobalRegion(global)) {
    RegionTables& tables = session.map.tables;
    tables.onScreen[static_cast<std::size_t>(global)] = region.visibility == Visibility::Inside;
    if (!region.style.shown) tables.labelPoints[static_cast<std::size_t>(global)] = {};
  }
  return true;
}

void drawPreparedRegion(Session& session, int regionIndex, int globalOffset, const SegmentTable& table,
                        const PreparedRegion& region, const PlotSink* plotSink, ScreenDrawing screen) {
  // The flags come before the early return below, so a region off the screen or switched off still
  // has its old flag replaced.
  if (!noteRegionFlags(session, regionIndex, globalOffset, region)) return;
  if (region.visibility == Visibility::OffScreen || !region.style.shown) return;
  if (screen == ScreenDrawing::Draw) drawSegments(session, table, region.style.colour, region.style.secondColour);
  if (plotSink != nullptr) plotSegments(*plotSink, table, region.style.colour, region.style.secondColour);
}

LabelPoint computeLabelPoint(Session& session, int regionIndex, int globalOffset, int labelSizeIndex) {
  if (!isStoredRegion(session.map.store, regionIndex)) return {};
  SegmentTable table;
  const PreparedRegion region = prepareRegion(session, regionIndex, table);
  LabelPoint point;
  // The sweep may rewrite the rows, which is harmless on this local table. A region off the screen
  // keeps the default point, and storing it below replaces a point left from an earlier view.
  if (region.visibility != Visibility::OffScreen) point = labelPointOfRows(table, region.style, labelSizeIndex);
  const int global = globalOffset + regionIndex;
  if (isGlobalRegion(global)) session.map.tables.labelPoints[static_cast<std::size_t>(global)] = point;
  return point;
}

}  // namespace korvo::map
