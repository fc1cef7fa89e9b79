#include "map/map_pass.h"

#include <algorithm>

#include "common/io_error.h"
#include "common/name_check.h"
#include "map/draw.h"
#include "map/map_loader.h"
#include "map/view_window.h"
#include "shell/cursor.h"
#include "shell/errors.h"
#include "shell/screens.h"

namespace korvo::map {

namespace {

using Index = std::size_t;

void clearOnScreen(RegionTables& tables, int offset, int count) {
  std::fill_n(tables.onScreen.begin() + offset, count, false);
}

bool anyOnScreen(const RegionTables& tables, int offset, int count) {
  return std::any_of(tables.onScreen.begin() + offset, tables.onScreen.begin() + offset + count,
                     [](bool on) { return on; });
}

// Brings map file i into the store when the operation needs its regions.
void fillStore(Session& session, int i, bool namesOnly) {
  MapState& map = session.map;
  const bool several = map.mapSet.mapFileCount > 1;
  // A lone map file stays in the store between passes; several files overwrite each other there,
  // so each is read again.
  if (!several && !namesOnly && map.store.loadedMapFile == i) return;
  readMapFileIntoStore(session, i, namesOnly);
  MapFileEntry& entry = map.mapSet.files[static_cast<Index>(i)];
  entry.regionCount = map.store.regionCount;
  entry.xmin = map.store.xmin;
  entry.xmax = map.store.xmax;
  entry.ymin = map.store.ymin;
  entry.ymax = map.store.ymax;
}

void storeNameChecks(MapState& map, int offset) {
  for (int k = 0; k < map.store.regionCount; ++k) {
    map.tables.nameChecks[static_cast<Index>(offset + k)] =
        common::nameCheck(map.store.regions[static_cast<Index>(k)].name);
  }
}

void handleRegions(Session& session, int i, int offset, const RegionOperation& operation) {
  const int count = session.map.store.regionCount;
  for (int k = 0; k < count; ++k) operation(session, k, offset, i);
}

void growOverallBox(MapSet& set, const MapFileEntry& entry, bool first) {
  // The first file replaces the box, since widening the old one would keep stale edges or the
  // zeros left by clearMap.
  if (first) {
    set.xmin = entry.xmin;
    set.xmax = entry.xmax;
    set.ymin = entry.ymin;
    set.ymax = entry.ymax;
    return;
  }
  set.xmin = std::min(set.xmin, entry.xmin);
  set.xmax = std::max(set.xmax, entry.xmax);
  set.ymin = std::min(set.ymin, entry.ymin);
  set.ymax = std::max(set.ymax, entry.ymax);
}

// Every per-region table ends at the last global region: a map file whose
// regions would reach past it is a bad file. Checked after every read, as a
// file may have grown on disk since the last pass.
void checkWithinTables(Session& session, int i, int offset) {
  const MapFileEntry& entry = session.map.mapSet.files[static_cast<Index>(i)];
  if (offset + entry.regionCount <= kMaxRegions) return;
  common::IoError error(common::kInputPastEnd);
  error.nameFile(entry.openName);
  throw error;
}

// One map file of the pass; returns its region count.
int passOneFile(Session& session, MapPassOperation op, const RegionOperation& operation, int i, int offset) {
  MapState& map = session.map;
  const bool several = map.mapSet.mapFileCount > 1;
  // Load skips nothing, as the window still belongs to the earlier map and the file's box is not
  // read yet.
  const bool skipped = op != MapPassOperation::Load && outsideWindow(map.mapSet.files[static_cast<Index>(i)], map.window);
  // Label waits until a region of the file is known to be on screen, which saves reading the other
  // files.
  if (!skipped && op != MapPassOperation::Label) fillStore(session, i, op == MapPassOperation::Load && several);
  checkWithinTables(session, i, offset);
  const int count = map.mapSet.files[static_cast<Index>(i)].regionCount;
  if (skipped) {
    clearOnScreen(map.tables, offset, count);
  } else if (op == MapPassOperation::Load) {
    storeNameChecks(map, offset);
  } else if (op == MapPassOperation::Label) {
    if (anyOnScreen(map.tables, offset, count)) {
      fillStore(session, i, false);
      // The read may have changed the region count, so the limit is tested again before the tables
      // are indexed.
      checkWithinTables(session, i, offset);
      handleRegions(session, i, offset, operation);
    }
  } else if (operation) {
    handleRegions(session, i, offset, operation);
  }
  // Fetched again because a Label read can alter the count, and the next file's offset depends on
  // it.
  return map.mapSet.files[static_cast<Index>(i)].regionCount;
}

void drawEveryRegion(Session& session, int regionIndex, int globalOffset, int) {
  drawRegion(session, regionIndex, globalOffset);
}

}  // namespace

bool outsideWindow(const MapFileEntry& file, const ViewWindow& window) {
  // The comparisons are strict, so a file whose box only touches the window's edge still counts as
  // inside.
  return file.xmin > window.right || file.ymin > window.bottom || file.xmax < window.left ||
         file.ymax < window.top;
}

bool runMapPass(Session& session, MapPassOperation op, const RegionOperation& operation) {
  const RegionOperation& perRegion =
      (op == MapPassOperation::Draw && !operation) ? RegionOperation(drawEveryRegion) : operation;
  if (op == MapPassOperation::Draw) session.map.tables.labelPointsComputed = false;
  // Errors quote the file being read; drawing on a map already in the store
  // reads none, and its errors are the plotter's.
  const std::string firstFile = session.map.mapSet.files.empty() ? std::string() : session.map.mapSet.files[0].openName;
  return shell::runRoutine(session, firstFile, [&] {
    // The pass looks up each of its files: their directory is looked at once
    // (until the pass ends, or an error leaves it, before the error is shown).
    const platform::FileSystem::ListingHold hold(session.machine.files);
    MapSet& set = session.map.mapSet;
    int total = 0;
    for (int i = 0; i < set.mapFileCount; ++i) {
      const int count = passOneFile(session, op, perRegion, i, total);
      growOverallBox(set, set.files[static_cast<Index>(i)], i == 0);
      total += count;
    }
    set.globalRegionCount = total;
  });
}

void redrawView(Session& session) {
  MapState& map = session.map;
  if (const auto unshaded = session.shell.hooks.mapDrawnUnshaded) unshaded(session);
  std::fill(map.tables.selected.begin(), map.tables.selected.end(), true);
  setupProjection(map.window, map.mapSet);
  if (!map.plotting) shell::showMapScreen(session);
  if (session.map.requests.skipNextZoomRedrawPass) {
    session.map.requests.skipNextZoomRedrawPass = false;
  } else {
    runMapPass(session, MapPassOperation::Draw);
  }
  shell::resetMapCursor(session);
}

}  // namespace korvo::map
