#include "output/shading.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "map/draw.h"
#include "map/map_pass.h"
#include "map/region_geometry.h"
#include "map/segment_drawing.h"
#include "output/area_fill.h"
#include "output/dot_density.h"
#include "output/hatch_fill.h"
#include "output/outline_layer.h"
#include "shell/screens.h"
#include "shell/settings_words.h"
#include "thematic/class_of_value.h"

namespace korvo::output {

namespace {

bool isStoredRegion(const Session& session, int regionIndex) {
  return regionIndex >= 0 && regionIndex < session.map.store.regionCount && regionIndex < map::kMaxRegionsPerFile;
}

// A family is filled when it has a colour and, while plotting, that colour is the pen's.
bool fillsNow(const HatchFamily& family, const map::PlotSink* plotSink) {
  return family.colour != 0 && (plotSink == nullptr || family.colour == plotSink->penColour);
}


// A region to shade, with its rows as prepared for drawing: the fills work on
// copies, so that the region is prepared once for its outline, fills and dots.
struct RegionFill {
  int regionIndex;
  map::RegionStyle style;
  HatchPattern pattern;
  const map::SegmentTable& prepared;
};

// The rows in use of a prepared table, copied into a table the fill may rewrite.
void copyRows(const map::SegmentTable& prepared, map::SegmentTable& copy) {
  std::copy_n(prepared.rows.begin(), prepared.rowCount, copy.rows.begin());
  copy.rowCount = prepared.rowCount;
  copy.regionRowCount = prepared.regionRowCount;
}

// Tries the kit's area fill; true when it painted the region.
bool areaFilled(Session& session, const RegionFill& r, const map::PlotSink* plotSink) {
  AreaFillConditions conditions;
  conditions.family1 = r.pattern.family1;
  conditions.family2 = r.pattern.family2;
  conditions.plainAdapter = !shell::secondBankPresent(session);
  conditions.hatchMethod = true;
  conditions.closedOutline = r.style.kind == map::RegionKind::Outline;
  conditions.screenTarget = plotSink == nullptr;
  conditions.clearBeforeShading = session.shell.screen.clearBeforeShading == 1;
  if (!areaFillApplies(conditions)) return false;
  static std::array<float, map::kRegionRows + 1> xs, ys;
  const int points = map::outlinePolygon(session.map.store, session.map.window, r.regionIndex, xs, ys);
  if (points == 0) return false;
  areaFill(session, xs, ys, points, r.pattern.family1, r.pattern.family2, r.style.colour);
  return true;
}

// The hatch lines drawn.
int fillFamily(Session& session, const RegionFill& r, const HatchFamily& family, const map::PlotSink* plotSink) {
  if (!fillsNow(family, plotSink)) return 0;
  HatchFillOptions options;
  options.spacingFactor = plotSink == nullptr ? 1 : plotSpacingFactor(session);
  options.plotSink = plotSink;
  map::SegmentTable table;  // the fill rewrites the rows
  copyRows(r.prepared, table);
  return hatchFill(session, table, family, options);
}

void redrawOutline(Session& session, const RegionFill& r) {
  map::drawSegments(session, r.prepared, r.style.colour, r.style.secondColour);
}

// The outline is drawn again over the fill, the kit's included: its tile
// paints every pixel whose centre lies inside the outline, the outline's own
// top and left pixels among them, in the hatch colour or in colour 0. When
// nothing was filled, the screen shows the outline as just drawn, and
// drawing it again would change no pixel.
void hatchRegion(Session& session, const RegionFill& r, const map::PlotSink* plotSink) {
  bool filled = areaFilled(session, r, plotSink);
  if (!filled) {
    filled = fillFamily(session, r, r.pattern.family1, plotSink) > 0;
    filled = fillFamily(session, r, r.pattern.family2, plotSink) > 0 || filled;
  }
  if (filled) redrawOutline(session, r);
}

void dotRegion(Session& session, const RegionFill& r, float value, const map::PlotSink* plotSink) {
  if (value >= thematic::kNoDataFrom) return;
  const HatchFamily& family = r.pattern.family1;
  if (!fillsNow(family, plotSink)) return;
  const int count = dotCount(value, session.output.shade.dotValue);
  if (count == 0) return;
  placeDots(session, r.prepared, count, {family.colour, session.output.shade.dotSize, plotSink});
}

}  // namespace

std::optional<int> patternOfValue(const Session& session, float value) {
  const thematic::RangeTable& ranges = session.thematic.ranges;
  const thematic::ValueClass c = thematic::classOfValue(ranges, value);
  int entry = 0;
  switch (c.group) {
    case thematic::ValueGroup::Class: entry = thematic::classKeyEntryOf(ranges, c.classFromTop); break;
    case thematic::ValueGroup::AllOthers:
      if (!shell::allOthersShaded(session)) return std::nullopt;
      entry = kAllOthersEntry;
      break;
    case thematic::ValueGroup::NoData:
      if (!shell::noDataShaded(session)) return std::nullopt;
      entry = kNoDataEntry;
      break;
  }
  if (entry < 0 || entry >= kClassKeyEntries) return 0;
  return patternOfKeyNumber(session.output.classKey.patterns[static_cast<std::size_t>(entry)]);
}

void shadeRegion(Session& session, int regionIndex, int globalOffset, const map::PlotSink* plotSink) {
  shadeRegion(session, regionIndex, globalOffset, plotSink, nullptr);
}

void shadeRegion(Session& session, int regionIndex, int globalOffset, const map::PlotSink* plotSink,
                 OutlineLayer* outlines) {
  if (!isStoredRegion(session, regionIndex)) return;
  // The outline as drawing does it, which also sets the on-screen flag.
  map::SegmentTable table;
  const map::PreparedRegion prepared = map::prepareRegion(session, regionIndex, table);
  map::drawPreparedRegion(session, regionIndex, globalOffset, table, prepared, nullptr);
  if (prepared.visibility == map::Visibility::OffScreen) return;
  if (outlines != nullptr && prepared.style.shown) {
    outlines->add(table, prepared.style.colour, prepared.style.secondColour);
  }
  if (prepared.style.kind != map::RegionKind::Outline) return;
  const float value = thematic::getValue(session.thematic.values, globalOffset + regionIndex);
  const std::optional<int> pattern = patternOfValue(session, value);
  if (!pattern) return;
  const RegionFill fill{regionIndex, prepared.style, decodePattern(session.output.patternTable, *pattern), table};
  if (session.output.shade.method == ShadeMethod::Dots) {
    dotRegion(session, fill, value, plotSink);
  } else {
    hatchRegion(session, fill, plotSink);
  }
}

bool shadeAllRegions(Session& session, const map::PlotSink* plotSink) {
  if (plotSink == nullptr && session.output.skipNextShadingPass) {
    session.output.skipNextShadingPass = false;
    return true;
  }
  // Hatching on the screen ends with every outline drawn again over the fills.
  const bool keepOutlines = plotSink == nullptr && session.output.shade.method == ShadeMethod::Hatch;
  OutlineLayer outlines(keepOutlines ? session.map.mapSet.mapFileCount : 0);
  OutlineLayer* layer = keepOutlines ? &outlines : nullptr;
  const bool completed = map::runMapPass(session, map::MapPassOperation::Shade,
                                         [plotSink, layer](Session& s, int regionIndex, int globalOffset, int) {
                                           shadeRegion(s, regionIndex, globalOffset, plotSink, layer);
                                         });
  outlines.drawAll(session);
  return completed;
}

void shadingTakenOff(Session& session) { session.output.shaded = false; }

float plotSpacingFactor(const Session& session) {
  const int choice = shell::settingsWord(session, shell::SettingsWord::PlotHatchDensity);
  if (choice < 0 || choice >= kPlotDensityFactors) return 1;
  const float factor = session.output.patternTable.factors[static_cast<std::size_t>(choice)];
  return factor > 0 ? factor : 1;
}

}  // namespace korvo::output
