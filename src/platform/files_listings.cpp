#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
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
  listing.stamps.clear();
  DIR* const stream = ::opendir(dir.c_str());
  listing.readable = stream != nullptr;
  if (stream) {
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

std::optional<FileStamp> examine(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileStamp{static_cast<std::uintmax_t>(status.st_size), nanoseconds(status.st_mtim)};
}

}  // namespace

void DirectoryListings::Listing::add(const std::string& name) {
  if (std::find(names.begin(), names.end(), name) != names.end()) return;
  names.push_back(name);
  std::pair<std::string, std::string> entry(upperCase(name), name);
  byUpperName.insert(std::lower_bound(byUpperName.begin(), byUpperName.end(), entry), std::move(entry));
}

void DirectoryListings::Listing::remove(const std::string& name) {
  std::erase(names, name);
  std::erase_if(byUpperName, [&](const auto& entry) { return entry.second == name; });
}

std::optional<FileStamp> DirectoryListings::stampOf(const fs::path& dir, const std::string& hostName) {
  // Outside a hold a command may wait for the user, who may change the file
  // meanwhile: it is examined afresh.
  if (holds_ == 0) return examine(dir / hostName);
  Listing* listing = nullptr;
  if (const auto kept = kept_.find(dir.native()); kept != kept_.end()) listing = &kept->second.listing;
  if (const auto held = heldUnkept_.find(dir.native()); held != heldUnkept_.end()) listing = &held->second;
  if (!listing) return examine(dir / hostName);
  auto& stamps = listing->stamps;
  if (const auto known = stamps.find(hostName); known != stamps.end()) return known->second;
  const auto stamp = examine(dir / hostName);
  stamps.emplace(hostName, stamp);
  return stamp;
}

void DirectoryListings::ownChange(const fs::path& dir, const std::function<void()>& change,
                                  const std::function<bool(Listing&)>& edit) {
  struct stat before {};
  const auto found = kept_.find(dir.native());
  // A directory that cannot be read lists no files, the program's own neither.
  const bool current = found != kept_.end() && found->second.listing.readable &&
                       ::stat(dir.c_str(), &before) == 0 && nanoseconds(before.st_mtim) == found->second.modifiedNs &&
                       before.st_dev == found->second.device && before.st_ino == found->second.inode;
  try {
    change();
  } catch (...) {
    forgetAll();
    throw;
  }
  struct stat after {};
  if (!current || ::stat(dir.c_str(), &after) != 0 || after.st_dev != before.st_dev ||
      after.st_ino != before.st_ino || !edit(found->second.listing)) {
    forgetAll();
    return;
  }
  found->second.modifiedNs = nanoseconds(after.st_mtim);
  // A name in any listing may be a link to the file changed.
  forgetStamps();
}

void DirectoryListings::forgetStamps() {
  for (auto& [dir, kept] : kept_) kept.listing.stamps.clear();
  for (auto& [dir, listing] : heldUnkept_) listing.stamps.clear();
}

const DirectoryListings::Listing& DirectoryListings::of(const fs::path& dir) {
  if (holds_ == 0) return current(dir);
  const std::string& key = dir.native();
  if (const auto held = held_.find(key); held != held_.end()) return *held->second;
  const Listing* listing = &current(dir);
  // A listing that is not kept is kept for the hold all the same.
  if (listing == &unkept_) listing = &(heldUnkept_[key] = std::move(unkept_));
  held_[key] = listing;
  return *listing;
}

const DirectoryListings::Listing& DirectoryListings::current(const fs::path& dir) {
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

void DirectoryListings::forgetAll() {
  kept_.clear();
  held_.clear();
  heldUnkept_.clear();
}

void DirectoryListings::release() {
  if (--holds_ > 0) return;
  held_.clear();
  heldUnkept_.clear();
  forgetStamps();
}

}  // namespace korvo::platform::files_detail
