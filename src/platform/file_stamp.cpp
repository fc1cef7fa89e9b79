/*
 * Forwards stamp queries to the file system.
 */
#include "platform/file_stamp.h"

namespace korvo::platform {

// A malformed name yields nothing, not an IoError.
std::optional<FileStamp> stat(FileSystem& files, std::string_view name) { return files.stampForReading(name); }

}  // namespace korvo::platform
