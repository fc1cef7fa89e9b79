#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/files_detail.h"

// Directory listings kept between lookups (the rules are in files_detail.h).
namespace korvo::platform::files_detail {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;
// Two ticks of the coarsest clock that stamps directory times in
// nanoseconds on a Linux host (100 Hz).
constexpr std::int64_t kFineSettleNs = 20'000'000;
constexpr std::int64_t kWholeSecondSettleNs = 2 * kNsPerSecond;

std::int64_t nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * kNsPerSecond + time.tv_nsec;
}

// Long enough since the directory last changed that a change now would give
// it another time.
bool settled(const timespec& modified) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t settle = modified.tv_nsec == 0 ? kWholeSecondSettleNs : kFineSettleNs;
  return nanoseconds(now) - nanoseconds(modified) >= settle;
}

// What a directory entry stands for when it is followed (as opening it
// would): a directory is no file to list; anything that cannot be examined
// is listed, as the directory shows it.
bool isDirectoryEntry(int dirFd, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat status {};
  return ::fstatat(dirFd, entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

// A directory that cannot be read (or stops being readable) lists no more
// files.
void listPlainFiles(const fs::path& dir, DirectoryListings::Listing& listing) {
  listing.names.clear();
  listing.byUpperName.clear();
  if (DIR* const stream = ::opendir(dir.c_str())) {
    while (const dirent* entry = ::readdir(stream)) {
      const std::string_view name = entry->d_name;
      if (name == "." || name == ".." || isDirectoryEntry(::dirfd(stream), *entry)) continue;
      listing.names.emplace_back(name);
    }
    ::closedir(stream);
  }
  for (const std::string& name : listing.names) listing.byUpperName.emplace_back(upperCase(name), name);
  std::sort(listing.byUpperName.begin(), listing.byUpperName.end());
}

}  // namespace

const DirectoryListings::Listing& DirectoryListings::of(const fs::path& dir) {
  struct stat status {};
  if (::stat(dir.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    unkept_ = Listing{};
    return unkept_;
  }
  const std::int64_t modifiedNs = nanoseconds(status.st_mtim);
  const auto found = kept_.find(dir.native());
  if (found != kept_.end() && found->second.modifiedNs == modifiedNs && found->second.device == status.st_dev &&
      found->second.inode == status.st_ino) {
    return found->second.listing;
  }
  if (found != kept_.end()) kept_.erase(found);
  if (!settled(status.st_mtim)) {
    listPlainFiles(dir, unkept_);
    return unkept_;
  }
  Kept& kept = kept_[dir.native()];
  kept.modifiedNs = modifiedNs;
  kept.device = status.st_dev;
  kept.inode = status.st_ino;
  listPlainFiles(dir, kept.listing);
  return kept.listing;
}

}  // namespace korvo::platform::files_detail
