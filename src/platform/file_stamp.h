#pragma once
// The size and modification time of a file, the one that opening the name for
// input would read (letter case ignored, "A:" to "D:" prefixes, the data
// directory after the working directory). Lets a reader notice that a file it
// parsed before has changed on disk.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/files.h"

namespace korvo::platform {

// Nothing when the file does not exist or cannot be examined. The stamp is
// FileSystem::stampForReading's (FileStamp is declared in files.h).
std::optional<FileStamp> stat(FileSystem& files, std::string_view name);

}  // namespace korvo::platform
