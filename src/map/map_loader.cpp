#include "map/map_loader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "map/ascii_map_reader.h"
#include "map/binary_map.h"
#include "map/list_file.h"
#include "map/map_file_cache.h"
#include "map/map_names.h"
#include "map/map_pass.h"
#include "map/view_window.h"
#include "shell/errors.h"
#include "shell/prompt.h"

namespace korvo::map {

namespace {

constexpr int kCentredPlacement = 3;

MapFileEntry entryFor(std::string_view name, MapFileKind kind) {
  MapFileEntry entry;
  entry.fileName = padOrCut(name, kMapFileNameWidth);
  entry.openName = std::string(name);
  entry.kind = kind;
  return entry;
}

// The entries of a list file; nothing when the list is bad, names a file of
// the wrong kind or a file that is not there (each shown to the user).
std::optional<std::vector<MapFileEntry>> listedEntries(Session& session, std::string_view listName) {
  std::vector<std::string> names;
  const bool read =
      shell::runRoutine(session, listName, [&] { names = readListFile(session.machine.files, listName); });
  if (!read) return std::nullopt;
  std::vector<MapFileEntry> entries;
  for (const std::string& name : names) {
    const auto kind = mapFileKind(name);
    if (!kind || *kind == MapFileKind::List) {
      shell::askLine(session, "Map File Name Error:" + name + "-Press ENTER");
      return std::nullopt;
    }
    entries.push_back(entryFor(name, *kind));
  }
  for (const MapFileEntry& entry : entries) {
    if (!shell::probe(session, entry.openName)) return std::nullopt;
  }
  return entries;
}

// Reads map file i into the store (from the cache while it is there and unchanged).
void readIntoStore(Session& session, int mapFileIndex, bool namesOnly, const std::string& name) {
  MapState& map = session.map;
  const MapFileEntry& entry = map.mapSet.files[static_cast<std::size_t>(mapFileIndex)];
  const bool namesOfBinary = namesOnly && entry.kind == MapFileKind::Binary;
  const bool cacheable = map.mapSet.mapFileCount > 1;
  map.store.loadedMapFile = -1;
  if (cacheable && !namesOfBinary && takeFromCache(session, name, map.store)) {
    map.store.loadedMapFile = mapFileIndex;
    return;
  }
  // Every read is a whole one, kept for the passes after it while the file
  // stays as it was.
  const auto stamp = cacheable ? stampBeforeReading(session, name) : std::nullopt;
  bool whole = true;
  if (entry.kind == MapFileKind::Ascii) {
    readAsciiMap(session.machine.files, name, map.store);
  } else if (namesOfBinary) {
    whole = readBinaryMapForNames(session, name, map.store);
  } else {
    readBinaryMap(session, name, map.store);
  }
  if (!whole) return;
  map.store.loadedMapFile = mapFileIndex;
  if (stamp) putInCache(session, name, *stamp, map.store);
}

}  // namespace

void clearMap(Session& session) {
  MapState& map = session.map;
  map.mapSet.mapFileCount = 0;
  map.mapSet.files.clear();
  map.mapSet.globalRegionCount = 0;
  map.mapSet.xmin = map.mapSet.xmax = map.mapSet.ymin = map.mapSet.ymax = 0;
  map.store.regionCount = 0;
  map.store.regions[0].firstSlot = 0;
  map.store.loadedMapFile = -1;
  map.tables = RegionTables{};
  clearCache(session);
}

void readMapFileIntoStore(Session& session, int mapFileIndex, bool namesOnly) {
  const MapFileEntry& entry = session.map.mapSet.files[static_cast<std::size_t>(mapFileIndex)];
  const std::string name = entry.openName;
  shell::onFile(name, [&] { readIntoStore(session, mapFileIndex, namesOnly, name); });
}

bool loadMap(Session& session, std::string_view name, MapFileKind kind) {
  clearMap(session);
  std::vector<MapFileEntry> entries;
  if (kind == MapFileKind::List) {
    auto listed = listedEntries(session, name);
    if (!listed || listed->empty()) return false;
    entries = std::move(*listed);
  } else {
    entries.push_back(entryFor(name, kind));
  }
  MapSet& set = session.map.mapSet;
  set.files = std::move(entries);
  set.mapFileCount = static_cast<int>(set.files.size());
  // A map without a single region has nothing to show and no extent to
  // project: nothing was loaded.
  if (!runMapPass(session, MapPassOperation::Load) || set.globalRegionCount == 0) {
    clearMap(session);
    return false;
  }
  restoreWindow(session.map.window, set, kCentredPlacement);
  return true;
}

}  // namespace korvo::map
