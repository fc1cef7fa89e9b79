#include "platform/file_stamp.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <system_error>

namespace korvo::platform {
namespace fs = std::filesystem;

namespace {

bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

std::optional<FileStamp> stampOf(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  const auto time = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
  return FileStamp{size, static_cast<std::int64_t>(ns)};
}

// The file of that name in the directory: the exact name first, then any
// entry that differs only in letter case.
std::optional<FileStamp> findIn(const fs::path& directory, std::string_view name) {
  if (directory.empty()) return std::nullopt;
  if (auto exact = stampOf(directory / std::string(name))) return exact;
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    if (sameLetters(it->path().filename().string(), name)) return stampOf(it->path());
  }
  return std::nullopt;
}

}  // namespace

std::optional<FileStamp> stat(const FileSystem& files, std::string_view name) {
  const FileSystemOptions& options = files.options();
  if (name.size() >= 2 && name[1] == ':') {
    const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    const auto mapped = options.drives.find(drive);
    if (mapped == options.drives.end()) return std::nullopt;
    return findIn(mapped->second, name.substr(2));
  }
  if (auto here = findIn(options.workingDir, name)) return here;
  return findIn(options.dataDir, name);
}

}  // namespace korvo::platform
