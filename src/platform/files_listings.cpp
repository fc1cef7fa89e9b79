#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <chrono>
#include <ctime>
#include <unistd.h>

#include "platform/files_detail.h"
#include "platform/files_listings.h"
#include "platform/files_names.h"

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
// files. Names no program name can reach (blanks inside, more than one dot,
// a leading dot: parseName refuses them) are not kept.
// Goes through the plain files of a directory (as listed); false when it
// cannot be read. `visit` returns false to stop.
bool eachPlainFile(const fs::path& dir, const std::function<bool(std::string_view)>& visit) {
  DIR* const stream = ::opendir(dir.c_str());
  if (!stream) return false;
  while (const dirent* entry = ::readdir(stream)) {
    const std::string_view name = entry->d_name;
    if (!isValidFileName(name, false) || isDirectoryEntry(::dirfd(stream), *entry)) continue;
    if (!visit(name)) break;
  }
  ::closedir(stream);
  return true;
}

void listPlainFiles(const fs::path& dir, DirectoryListings::Listing& listing, std::size_t mostListedNames) {
  listing.clear();
  listing.stamps.clear();
  bool tooMany = false;
  listing.readable = eachPlainFile(dir, [&](std::string_view name) {
    tooMany = listing.size() >= mostListedNames;
    if (!tooMany) listing.addRead(name);
    return !tooMany;
  });
  if (tooMany) {
    listing.lookUpByName(dir);
  } else {
    listing.index();
  }
}

// Is there a file of this exact name, as a listing would show it (no
// directory; a link that leads nowhere counts)?
bool listedAs(int dirFd, const std::string& name) {
  struct stat status {};
  if (::fstatat(dirFd, name.c_str(), &status, 0) == 0) return !S_ISDIR(status.st_mode);
  return ::fstatat(dirFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// A name of up to this many letters is looked up in each of its 2^n letter
// cases (4096 lookups at most, a few milliseconds); a longer one by going
// through the directory.
constexpr int kMostCaseLetters = 12;

// The first by name of the files spelt as fileName in any letter case, in a
// directory that is not listed.
std::optional<std::string> firstInAnyCase(const fs::path& dir, std::string_view fileName) {
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return std::nullopt;
  std::optional<std::string> found;
  const auto consider = [&](std::string_view name) {
    if (!found || name < *found) found = std::string(name);
  };
  std::string spelling(fileName);
  std::vector<std::size_t> letters;
  for (std::size_t i = 0; i < spelling.size(); ++i) {
    if (std::isalpha(static_cast<unsigned char>(spelling[i]))) letters.push_back(i);
  }
  if (letters.size() <= kMostCaseLetters) {
    for (std::uint32_t cases = 0; cases < (std::uint32_t{1} << letters.size()); ++cases) {
      for (std::size_t bit = 0; bit < letters.size(); ++bit) {
        const auto c = static_cast<unsigned char>(spelling[letters[bit]]);
        spelling[letters[bit]] = static_cast<char>((cases >> bit) & 1 ? std::toupper(c) : std::tolower(c));
      }
      if (listedAs(dirFd, spelling)) consider(spelling);
    }
  } else {
    eachPlainFile(dir, [&](std::string_view name) {
      if (equalsIgnoringCase(name, fileName)) consider(name);
      return true;
    });
  }
  ::close(dirFd);
  return found;
}

bool listedAs(const fs::path& dir, std::string_view name) {
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return false;
  const bool listed = listedAs(dirFd, std::string(name));
  ::close(dirFd);
  return listed;
}

// FNV-1a over the upper-cased bytes: names of one letter case or another
// hash alike.
std::uint64_t upperCaseHash(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    hash = (hash ^ byte) * 0x100000001b3;
  }
  return hash;
}

std::optional<FileStamp> examine(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileStamp{static_cast<std::uintmax_t>(status.st_size), nanoseconds(status.st_mtim)};
}

}  // namespace

void DirectoryListings::Listing::lookUpByName(const fs::path& dir) {
  clear();
  byNameIn_ = dir;
}

void DirectoryListings::Listing::clear() {
  byNameIn_.reset();
  foundByName_.clear();
  bytes_.clear();
  bytes_.shrink_to_fit();
  starts_.clear();
  starts_.shrink_to_fit();
  slots_.clear();
  slots_.shrink_to_fit();
  count_ = 0;
}

std::string_view DirectoryListings::Listing::nameAt(std::uint32_t index) const {
  return std::string_view(bytes_.c_str() + starts_[index]);
}

void DirectoryListings::Listing::insert(std::uint32_t index) {
  std::size_t slot = upperCaseHash(nameAt(index)) % slots_.size();
  while (slots_[slot] != 0) slot = (slot + 1) % slots_.size();
  slots_[slot] = index + 1;
}

void DirectoryListings::Listing::addRead(std::string_view name) {
  starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  bytes_.append(name);
  bytes_.push_back('\0');
  ++count_;
}

// Half as many slots again as names, and some: a lookup meets an empty slot
// within a few steps. Names removed keep their slots until the next index.
void DirectoryListings::Listing::index() {
  slots_.assign(starts_.size() + starts_.size() / 2 + 16, 0);
  for (std::uint32_t index = 0; index < starts_.size(); ++index) {
    if (starts_[index] != kRemoved) insert(index);
  }
}

bool DirectoryListings::Listing::holds(std::string_view name) const {
  if (slots_.empty()) return false;
  for (std::size_t slot = upperCaseHash(name) % slots_.size(); slots_[slot] != 0; slot = (slot + 1) % slots_.size()) {
    const std::uint32_t index = slots_[slot] - 1;
    if (starts_[index] != kRemoved && nameAt(index) == name) return true;
  }
  return false;
}

void DirectoryListings::Listing::add(std::string_view name) {
  if (byNameIn_) {
    foundByName_.clear();
    return;
  }
  if (holds(name)) return;
  addRead(name);
  if (3 * starts_.size() >= 2 * slots_.size()) {
    index();
  } else {
    insert(static_cast<std::uint32_t>(starts_.size() - 1));
  }
}

void DirectoryListings::Listing::remove(std::string_view name) {
  foundByName_.clear();
  if (slots_.empty()) return;
  for (std::size_t slot = upperCaseHash(name) % slots_.size(); slots_[slot] != 0; slot = (slot + 1) % slots_.size()) {
    const std::uint32_t index = slots_[slot] - 1;
    if (starts_[index] != kRemoved && nameAt(index) == name) {
      starts_[index] = kRemoved;
      --count_;
      return;
    }
  }
}

std::optional<std::string> DirectoryListings::Listing::find(std::string_view fileName) const {
  if (byNameIn_) {
    // The exact spelling wins; the others are looked for once.
    if (listedAs(*byNameIn_, fileName)) return std::string(fileName);
    const std::string upper = upperCase(fileName);
    auto known = foundByName_.find(upper);
    if (known == foundByName_.end()) known = foundByName_.emplace(upper, firstInAnyCase(*byNameIn_, fileName)).first;
    return known->second;
  }
  if (slots_.empty()) return std::nullopt;
  std::optional<std::string_view> found;
  for (std::size_t slot = upperCaseHash(fileName) % slots_.size(); slots_[slot] != 0;
       slot = (slot + 1) % slots_.size()) {
    const std::uint32_t index = slots_[slot] - 1;
    if (starts_[index] == kRemoved) continue;
    const std::string_view name = nameAt(index);
    if (name == fileName) return std::string(name);
    if (equalsIgnoringCase(name, fileName) && (!found || name < *found)) found = name;
  }
  if (!found) return std::nullopt;
  return std::string(*found);
}

void DirectoryListings::Listing::forEach(const std::function<void(std::string_view)>& visit) const {
  if (byNameIn_) {
    eachPlainFile(*byNameIn_, [&](std::string_view name) {
      visit(name);
      return true;
    });
    return;
  }
  for (std::uint32_t index = 0; index < starts_.size(); ++index) {
    if (starts_[index] != kRemoved) visit(nameAt(index));
  }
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
    listPlainFiles(dir, unkept_, mostListedNames_);
    return unkept_;
  }
  Kept& kept = kept_[dir.native()];
  kept.modifiedNs = modifiedNs;
  kept.device = status.st_dev;
  kept.inode = status.st_ino;
  listPlainFiles(dir, kept.listing, mostListedNames_);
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
