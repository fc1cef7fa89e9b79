/*
 * Reads the map file names out of a list file and, once it is open, closes it however the reading
 * ends.
 */
#include "map/list_file.h"

#include "common/io_error.h"
#include "map/ascii_map_reader.h"
#include "map/map_names.h"
#include "map/map_state.h"

namespace korvo::map {

std::vector<std::string> readListFile(platform::FileSystem& files, std::string_view name) {
  struct Closer {
    platform::FileSystem& files;
    ~Closer() { files.close(kMapFileNumber); }
  };
  files.open(kMapFileNumber, name, platform::FileMode::Input);
  Closer closer{files};
  std::vector<std::string> names;
  while (!files.atEnd(kMapFileNumber)) {
    // Tested before each read, so the 100th name is accepted and an item after it throws.
    if (static_cast<int>(names.size()) >= kMaxMapFiles) throw common::IoError(common::kInputPastEnd);
    names.push_back(normalMapFileName(files.readItem(kMapFileNumber)));
  }
  return names;
}

}  // namespace korvo::map
