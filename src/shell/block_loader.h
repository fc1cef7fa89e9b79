#pragma once
// The block loader: reads a memory-block file (settings, tables, screen
// files, binary map files, pictures, the temporary value file) into a
// destination. A missing file reads nothing. A drive that is not ready or a
// disk fault on open is answered by the loader's own prompts ("Diskette Door
// Open. Close & Press Enter", "Disk Media Error. Correct & Press Enter"),
// which wait for Enter and try the open again. A disk error while reading
// ends the load silently.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "session/session.h"

namespace korvo::shell {

// Reads at most min(header length, destination size, limit) bytes into the
// destination. Returns the number of bytes read, or nothing when the file is
// missing, cannot be opened for a reason other than the drive, or is not a
// memory-block file.
std::optional<std::size_t> loadBlock(Session& session, std::string_view name,
                                     std::span<std::uint8_t> destination,
                                     std::optional<std::size_t> limit = std::nullopt);

// The same, telling a file that is not there (also one gone between its
// lookup and its opening) from one that is no memory-block file or cannot be
// opened for another reason.
struct BlockRead {
  std::optional<std::size_t> bytes;
  bool missing = false;
};
BlockRead readBlock(Session& session, std::string_view name, std::span<std::uint8_t> destination,
                    std::optional<std::size_t> limit = std::nullopt);

}  // namespace korvo::shell
