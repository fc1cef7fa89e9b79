/*
 * Turns a region's label point into a placed label, then draws or plots it if the region is
 * selected. A labelling pass sends regions through labelRegion to placeRegionLabel. They share the
 * region tables, which are indexed by global number, and labelPointsComputed there decides whether
 * a stored point is reused or computed first.
 */
#include "map/region_labels.h"

#include <cstddef>

#include "map/draw.h"
#include "map/map_pass.h"
#include "map/map_text.h"

namespace korvo::map {

namespace {

bool isNone(LabelPoint point) { return point.x == 0 && point.y == 0; }

}  // namespace

std::optional<PlacedLabel> placeRegionLabel(Session& session, const LabelRun& run, int regionIndex,
                                            int globalOffset) {
  const int global = globalOffset + regionIndex;
  if (global < 0 || global >= kMaxRegions || regionIndex < 0 || regionIndex >= session.map.store.regionCount) {
    return std::nullopt;
  }
  RegionTables& tables = session.map.tables;
  const auto g = static_cast<std::size_t>(global);
  if (!tables.onScreen[g]) return std::nullopt;
  // This has to come before the (0, 0) test below, which reads the point stored for the region.
  if (!tables.labelPointsComputed) computeLabelPoint(session, regionIndex, globalOffset, run.sizeIndex);
  // The store counts regions within its file, the tables globally: with offset 50, region 3 has
  // name 3 but table entry 53.
  const std::string& name = session.map.store.regions[static_cast<std::size_t>(regionIndex)].name;
  std::string text = regionLabel(run.kind, name, run.values, global, run.style);
  if (text.empty() || isNone(tables.labelPoints[g])) return std::nullopt;
  const LabelBox box = placeLabel(tables.labelPoints[g], static_cast<int>(text.size()), run.sizeIndex);
  tables.labelPoints[g] = box.point;
  return PlacedLabel{box, std::move(text), global};
}

void labelRegion(Session& session, const LabelRun& run, int regionIndex, int globalOffset, const PlotSink* plotSink) {
  const std::optional<PlacedLabel> label = placeRegionLabel(session, run, regionIndex, globalOffset);
  // Selection is tested only after placing, so an unselected region's point is still computed and
  // stored.
  if (!label || !session.map.tables.selected[static_cast<std::size_t>(label->global)]) return;
  if (plotSink != nullptr) {
    plotLabel(*plotSink, {label->box.left, label->box.top, label->box.bottom, label->text, run.sizeIndex});
    return;
  }
  drawMapText(session, label->box.left, label->box.top, label->text, run.sizeIndex);
}

bool labelAllRegions(Session& session, const LabelRun& run, const PlotSink* plotSink) {
  const bool completed = runMapPass(session, MapPassOperation::Label,
                                    [&](Session& s, int regionIndex, int globalOffset, int) {
                                      labelRegion(s, run, regionIndex, globalOffset, plotSink);
                                    });
  // Set only after a complete pass, since a failed one may leave points that were never computed.
  if (completed) session.map.tables.labelPointsComputed = true;
  return completed;
}

}  // namespace korvo::map
