/*
 * Finds the next or previous region that can carry a label and returns its place with a frame
 * around the label box. The search walks the regions in map-file order and wraps round at both
 * ends. It rules out regions off the screen by their flags before any file is read, then brings
 * the file into the store and has the label placed as the last labelling set it.
 */
#include "map/region_stepping.h"

#include <cstddef>

#include "map/map_loader.h"
#include "map/region_labels.h"
#include "map/region_values.h"
#include "shell/errors.h"

namespace korvo::map {

namespace {

struct RegionPlace {
  int file = 0;
  int region = 0;
};

int regionCountOf(const Session& session, int file) {
  return session.map.mapSet.files[static_cast<std::size_t>(file)].regionCount;
}

// With files of 12, 30 and 8 regions, file 2 starts at 42.
int globalOffsetOf(const Session& session, int file) {
  int offset = 0;
  for (int f = 0; f < file; ++f) offset += regionCountOf(session, f);
  return offset;
}

// The next place in map-file and region order, wrapping round; files without
// regions are passed over.
RegionPlace stepPlace(const Session& session, RegionPlace place, int step) {
  const int files = session.map.mapSet.mapFileCount;
  place.region += step;
  // One check more than there are files lets the walk come back to the starting file and enter it
  // from its other end. Division by the file count needs at least one file, which
  // stepLabelledRegion ensures.
  for (int guard = 0; guard <= files; ++guard) {
    if (place.region >= 0 && place.region < regionCountOf(session, place.file)) return place;
    if (step > 0) {
      place.file = (place.file + 1) % files;
      place.region = 0;
    } else {
      place.file = (place.file + files - 1) % files;
      // A file without regions gives -1 here, which fails the range check, so the walk moves on.
      place.region = regionCountOf(session, place.file) - 1;
    }
  }
  return place;
}

// Brings the file's regions into the store when several map files are loaded.
bool storeHolds(Session& session, int file) {
  if (session.map.mapSet.mapFileCount == 1 || session.map.store.loadedMapFile == file) return true;
  const std::string name = session.map.mapSet.files[static_cast<std::size_t>(file)].openName;
  return shell::runRoutine(session, name, [&] { readMapFileIntoStore(session, file, false); });
}

int totalRegions(const Session& session) {
  int total = 0;
  for (int f = 0; f < session.map.mapSet.mapFileCount; ++f) total += regionCountOf(session, f);
  return total;
}

// The frame stands one pixel outside the label box on each side.
shell::MarkedRegion boxAround(const LabelBox& box, RegionPlace place) {
  return shell::MarkedRegion{place.file, place.region, box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
}

}  // namespace

std::optional<shell::MarkedRegion> stepLabelledRegion(Session& session, int mapFile, int region, int step) {
  const int files = std::min<int>(session.map.mapSet.mapFileCount, static_cast<int>(session.map.mapSet.files.size()));
  if (files == 0 || (step != 1 && step != -1)) return std::nullopt;
  RegionPlace place{std::clamp(mapFile, 0, files - 1), region};
  const LabelRun run = currentLabelRun(session);
  const int total = totalRegions(session);
  // As many tries as regions brings the search back to the starting region last, so a lone
  // labelled region is found again.
  for (int tried = 0; tried < total; ++tried) {
    place = stepPlace(session, place, step);
    const int offset = globalOffsetOf(session, place.file);
    // A region off the screen gets no label: its file need not be read for it.
    const int global = offset + place.region;
    if (global < 0 || global >= kMaxRegions || !session.map.tables.onScreen[static_cast<std::size_t>(global)]) continue;
    // The label is placed from the regions in the store, so the right file must be there first; a
    // failed read ends the search.
    if (!storeHolds(session, place.file)) return std::nullopt;
    const auto label = placeRegionLabel(session, run, place.region, offset);
    if (!label) continue;
    return boxAround(label->box, place);
  }
  return std::nullopt;
}

}  // namespace korvo::map
