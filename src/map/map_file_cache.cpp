/*
 * Keeps the parsed contents of map files under their normalised names and hands them back while
 * the file's stamp is unchanged. A reader tries takeFromCache first; on a miss it takes the stamp,
 * parses the file and passes both stamp and store to putInCache. Entries hold only the used part
 * of the store's arrays.
 */
#include "map/map_file_cache.h"

#include <algorithm>

#include "map/map_names.h"
#include "platform/files.h"

namespace korvo::map {

namespace {

std::optional<FileStampKey> currentStamp(platform::FileSystem& files, std::string_view name) {
  const auto stamp = files.stampForReading(name);
  if (!stamp) return std::nullopt;
  return FileStampKey{stamp->sizeBytes, stamp->modifiedNs};
}

void copyIntoStore(const CachedMapFile& from, RegionStore& to) {
  std::copy(from.regions.begin(), from.regions.end(), to.regions.begin());
  std::copy(from.slots.begin(), from.slots.end(), to.slots.begin());
  // The cached regions include one entry past the last region, so 51 entries give a regionCount of
  // 50. loadedMapFile is left for the caller to set.
  to.regionCount = static_cast<int>(from.regions.size()) - 1;
  to.xmin = from.xmin;
  to.xmax = from.xmax;
  to.ymin = from.ymin;
  to.ymax = from.ymax;
}

void copyFromStore(const RegionStore& from, CachedMapFile& to) {
  const auto regions = static_cast<std::ptrdiff_t>(from.regionCount) + 1;
  to.regions.assign(from.regions.begin(), from.regions.begin() + regions);
  const auto slots = static_cast<std::ptrdiff_t>(std::min(from.usedSlots(), kCoordinateSlots));
  to.slots.assign(from.slots.begin(), from.slots.begin() + slots);
  to.xmin = from.xmin;
  to.xmax = from.xmax;
  to.ymin = from.ymin;
  to.ymax = from.ymax;
}

}  // namespace

bool takeFromCache(Session& session, std::string_view name, RegionStore& store) {
  auto& files = session.map.fileCache.files;
  const auto found = files.find(normalMapFileName(name));
  if (found == files.end()) return false;
  const auto stamp = currentStamp(session.machine.files, name);
  // A file that can't be stamped counts as changed: its entry is dropped and the caller goes to
  // the disk.
  if (!stamp || !(*stamp == found->second.stamp)) {
    files.erase(found);
    return false;
  }
  copyIntoStore(found->second, store);
  session.machine.trace.event("file: read " + std::string(name));
  return true;
}

// Taken before the read so that a file changed meanwhile fails the next comparison and is parsed
// again.
std::optional<FileStampKey> stampBeforeReading(Session& session, std::string_view name) {
  return currentStamp(session.machine.files, name);
}

void putInCache(Session& session, std::string_view name, const FileStampKey& stamp, const RegionStore& store) {
  // An entry already under this name is overwritten, stamp and contents together.
  CachedMapFile& entry = session.map.fileCache.files[normalMapFileName(name)];
  entry.stamp = stamp;
  copyFromStore(store, entry);
}

void clearCache(Session& session) { session.map.fileCache.files.clear(); }

}  // namespace korvo::map
