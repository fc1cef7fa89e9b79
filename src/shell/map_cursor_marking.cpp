// The label-point cursor (RegionMarking): the box stands round the current
// region's label, and the arrows move box and label point together; the
// Ctrl forms step to the previous or next labelled region.
#include <algorithm>

#include "shell/cursor.h"
#include "shell/cursor_routines.h"

namespace korvo::shell {

int currentLabelRegion(const Session& session) {
  const auto& cursor = session.shell.cursor;
  const auto& files = session.map.mapSet.files;
  const int fileCount = std::min<int>(session.map.mapSet.mapFileCount, static_cast<int>(files.size()));
  if (cursor.regionMapFile < 0 || cursor.regionMapFile >= fileCount) return -1;
  if (cursor.regionNumber < 0 || cursor.regionNumber >= files[static_cast<std::size_t>(cursor.regionMapFile)].regionCount)
    return -1;
  int global = cursor.regionNumber;
  for (int file = 0; file < cursor.regionMapFile; ++file) global += files[static_cast<std::size_t>(file)].regionCount;
  return global < map::kMaxRegions ? global : -1;
}

void toggleRegionMark(Session& session) {
  if (session.shell.cursor.subMode != MapCursorSubMode::RegionMarking) return;
  const int region = currentLabelRegion(session);
  if (region < 0) return;
  map::toggleRegionSelected(session.map.tables, region);
}

}  // namespace korvo::shell

namespace korvo::shell::detail {
namespace {

// How far the box may go in a direction before an edge meets the border.
int roomTowards(const MapCursor& c, int dx, int dy) {
  if (dx < 0) return c.boxX1;
  if (dx > 0) return platform::kScreenWidth - 1 - c.boxX2;
  if (dy < 0) return c.boxY1;
  return platform::kScreenHeight - 1 - c.boxY2;
}

void moveLabelPoint(Session& session, int dxPixels, int dyPixels) {
  const int region = currentLabelRegion(session);
  if (region >= 0) map::shiftLabelPoint(session.map.tables, region, dxPixels, dyPixels);
}

// The region stepped to becomes the current one, the box round its label.
void takeMarkedRegion(MapCursor& c, const MarkedRegion& region) {
  c.regionMapFile = region.mapFile;
  c.regionNumber = region.region;
  c.boxX1 = region.left;
  c.boxY1 = region.top;
  c.boxX2 = region.right;
  c.boxY2 = region.bottom;
}

}  // namespace

void moveMarkedRegion(Session& session, int dx, int dy) {
  auto& c = session.shell.cursor;
  // A step that would take an edge past the border stops at the border; the
  // point moves by the same distance, so the label stays in its box.
  const int distance = std::clamp(c.pointStep, 0, std::max(roomTowards(c, dx, dy), 0));
  if (distance == 0) return;
  c.boxX1 += dx * distance;
  c.boxX2 += dx * distance;
  c.boxY1 += dy * distance;
  c.boxY2 += dy * distance;
  moveLabelPoint(session, dx * distance, dy * distance);
  session.shell.loop.cursorRedrawPending = true;
}

void stepMarkedRegion(Session& session, int step) {
  auto& c = session.shell.cursor;
  const auto stepRegion = session.shell.hooks.stepLabelledRegion;
  if (stepRegion == nullptr) return;
  const auto region = stepRegion(session, c.regionMapFile, c.regionNumber, step);
  if (!region) return;
  takeMarkedRegion(c, *region);
  // A new region: its label is lifted afresh at the second draw.
  c.blinkPhase = 1;
  session.shell.loop.cursorRedrawPending = true;
}

void enterRegionMarking(Session& session, int step) {
  auto& c = session.shell.cursor;
  const auto& set = session.map.mapSet;
  const auto stepRegion = session.shell.hooks.stepLabelledRegion;
  if (c.subMode != MapCursorSubMode::CursorBox || stepRegion == nullptr || set.mapFileCount <= 0 ||
      set.files.empty() || !session.map.labels.labelsOnScreen || !session.map.tables.labelPointsComputed) {
    return;
  }
  // One step from the last region wraps to the first, one back from the first to the last.
  const int lastFile = std::min<int>(set.mapFileCount, static_cast<int>(set.files.size())) - 1;
  const int fromFile = step > 0 ? lastFile : 0;
  const int fromRegion = step > 0 ? set.files[static_cast<std::size_t>(lastFile)].regionCount - 1 : 0;
  const auto region = stepRegion(session, fromFile, fromRegion, step);
  if (!region) return;
  takeMarkedRegion(c, *region);
  c.subMode = MapCursorSubMode::RegionMarking;
  c.blinkPhase = 1;
  session.shell.loop.cursorRedrawPending = true;
}

}  // namespace korvo::shell::detail
