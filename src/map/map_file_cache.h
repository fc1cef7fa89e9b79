#pragma once
// Parsed map files kept between passes (MapFileCache of the map state), so
// that a list map is not parsed again at every redraw. An entry is taken only
// while the file on disk has the size and modification time it had when it
// was read; a changed, missing or unreadable file is read again from disk, so
// the outcome is what reading the file would give.
#include <string_view>

#include "map/map_state.h"
#include "session/session.h"

namespace korvo::map {

// Copies the cached image of the named file into the store; false when there
// is none or the file has changed.
bool takeFromCache(Session& session, std::string_view name, RegionStore& store);

// The stamp of the file before it is read, to be kept with what was read.
std::optional<FileStampKey> stampBeforeReading(Session& session, std::string_view name);
void putInCache(Session& session, std::string_view name, const FileStampKey& stamp, const RegionStore& store);

void clearCache(Session& session);

}  // namespace korvo::map
