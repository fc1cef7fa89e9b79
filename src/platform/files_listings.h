#pragma once
// Inside the file model: the directory listings the names are looked up in,
// and the lookups of a file to read or write.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/files_detail.h"
#include "platform/files_names.h"

namespace korvo::platform::files_detail {

// The plain files of the directories looked in. A directory is listed once
// and its listing kept while the directory keeps its modification time (and
// identity), until forgetAll: when a command begins. A listing taken within
// two clock ticks of the directory's last change (two seconds where times
// are whole seconds) is not kept, as a change in the same tick would leave
// that time as it was. The program's own changes (a temporary file created,
// renamed over its target or removed) edit a kept listing instead, when it was
// current just before: the directory is not listed again for them. So an
// outside change to that directory within a clock tick after one of the
// program's own changes, during the same command, is seen from the next
// command on.
class DirectoryListings {
 public:
  // The names of a directory, kept compactly: one block of their bytes, and
  // a hash table of their upper-cased forms for the lookup of a name in any
  // letter case. A directory of more than mostListedNames files (see
  // FileSystemOptions) is not listed:
  // its files are looked up by name, in every letter case the name can take
  // (or, for a name of very many letters, by going through the directory
  // without keeping it), and the answers kept with the listing.
  class Listing {
   public:
    // The files examined during a hold, by host name; nothing for a name
    // that was no plain file. Emptied when the hold ends.
    std::map<std::string, std::optional<FileStamp>, std::less<>> stamps;
    bool readable = true;  // false: the directory could not be read, and no file is listed

    void clear();
    // A directory's names, as read: each once, and then indexed once.
    void addRead(std::string_view name);
    void index();
    // No names kept: every lookup goes to the directory.
    void lookUpByName(const std::filesystem::path& dir);
    void add(std::string_view name);
    void remove(std::string_view name);
    // The host name of fileName in any letter case: the exact spelling when
    // it is there, else the first by name of those spelt otherwise.
    std::optional<std::string> find(std::string_view fileName) const;
    // Every name, in directory order and then as added.
    void forEach(const std::function<void(std::string_view)>& visit) const;
    std::size_t size() const { return count_; }

   private:
    static constexpr std::uint32_t kRemoved = UINT32_MAX;
    std::string_view nameAt(std::uint32_t index) const;
    void insert(std::uint32_t index);
    bool holds(std::string_view name) const;
    std::string bytes_;                  // each name followed by a NUL
    std::vector<std::uint32_t> starts_;  // where each name starts in bytes_ (kRemoved: gone)
    std::vector<std::uint32_t> slots_;   // by hash: 1 + an index into starts_, 0 for none
    std::size_t count_ = 0;
    std::optional<std::filesystem::path> byNameIn_;  // the directory looked up by name
    mutable std::map<std::string, std::optional<std::string>, std::less<>> foundByName_;  // by upper-cased name
  };
  explicit DirectoryListings(std::size_t mostListedNames) : mostListedNames_(mostListedNames) {}
  // The listing of dir; a directory that cannot be read lists no files. The
  // reference holds until the next call.
  const Listing& of(const std::filesystem::path& dir);
  // The stamp of a file of dir, just looked up with of(): examined once
  // during a hold, at every call outside one.
  std::optional<FileStamp> stampOf(const std::filesystem::path& dir, const std::string& hostName);
  // Makes the program's own change of dir: a kept listing current just before
  // follows it through `edit` (false: the change went elsewhere), and the
  // files are examined again (a link anywhere may lead to the file changed);
  // else, or when the change fails, every listing is dropped.
  void ownChange(const std::filesystem::path& dir, const std::function<void()>& change,
                 const std::function<bool(Listing&)>& edit);
  void forgetAll();
  // After a write in place: the files are examined again.
  void forgetStamps();
  // Holds may nest. While one is held, a directory's listing, once taken or
  // checked, is used without looking at the directory again, even where it
  // would not be kept (it is dropped with the hold); the program's own
  // changes still edit or drop it.
  void hold() { ++holds_; }
  void release();

 private:
  struct Kept {
    std::int64_t modifiedNs = 0;
    std::uint64_t device = 0, inode = 0;
    Listing listing;
  };
  // The listing as the directory's time allows (kept, or unkept_).
  const Listing& current(const std::filesystem::path& dir);
  std::size_t mostListedNames_;
  std::map<std::string, Kept> kept_;
  Listing unkept_;
  int holds_ = 0;
  std::map<std::string, const Listing*> held_;     // the listings used while held, by directory
  std::map<std::string, Listing> heldUnkept_;      // those of them that are not kept
};

// The host name of an existing plain file in dir that matches fileName (any
// letter case, or the first match of a wildcard pattern).
std::optional<std::string> findInDirectory(DirectoryListings& listings, const std::filesystem::path& dir,
                                           std::string_view fileName);
// Host names in dir matching a pattern, sorted without regard to case.
std::vector<std::string> matchingNames(DirectoryListings& listings, const std::filesystem::path& dir,
                                       std::string_view pattern);
// The file to read a name from (working or drive directory, then the data
// directory when no drive is given); nothing when there is no such file.
std::optional<HostFile> findForReading(const FileSystemOptions& options, DirectoryListings& listings,
                                       const ParsedName& parsed, std::source_location where);
// The file to write a name to: an existing file of any case, or a new one as given.
HostFile pathForWriting(const FileSystemOptions& options, DirectoryListings& listings, const ParsedName& parsed,
                        std::source_location where);

}  // namespace korvo::platform::files_detail
