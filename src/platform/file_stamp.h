#pragma once
// The size and modification time of a file, found by the same name rules as
// the file model (letter case ignored in the working directory, "A:" to "D:"
// prefixes, the data directory for reading). Lets a reader notice that a file
// it parsed before has changed on disk.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/files.h"

namespace korvo::platform {

struct FileStamp {
  std::uintmax_t sizeBytes = 0;
  std::int64_t modifiedNs = 0;  // modification time, nanoseconds of the file clock
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Nothing when the file does not exist or cannot be examined.
std::optional<FileStamp> stat(const FileSystem& files, std::string_view name);

}  // namespace korvo::platform
