#include "platform/file_stamp.h"

#include <sys/stat.h>

namespace korvo::platform {

std::optional<FileStamp> stat(FileSystem& files, std::string_view name) {
  const auto path = files.hostPathForReading(name);
  if (!path) return std::nullopt;
  struct ::stat status {};
  if (::stat(path->c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  const std::int64_t modifiedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
  return FileStamp{static_cast<std::uintmax_t>(status.st_size), modifiedNs};
}

}  // namespace korvo::platform
