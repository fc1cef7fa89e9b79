/*
 * Turns a name into a device, or into a host directory and the spelling of a file in it. parseName
 * comes first; directoryFor then picks the directory from the parsed drive, and findInDirectory
 * asks the shared DirectoryListings for the file. findForReading and pathForWriting chain these
 * last two steps and differ in what they do when nothing matches. Neither looks at the parsed
 * kind, so a caller has to deal with printer and serial names, whose fileName is empty,
 * beforehand.
 */
#include <algorithm>
#include <cctype>
#include <system_error>

#include "common/io_error.h"
#include "platform/files_detail.h"
#include "platform/files_listings.h"
#include "platform/files_names.h"

// Name parsing and resolution: devices, drives, the plain-name check and the
// case-insensitive lookup of host files.
namespace korvo::platform::files_detail {

namespace fs = std::filesystem;
using common::IoError;

namespace {

constexpr std::size_t kMaxNameLength = 255;
// Characters the old system refused in a file name (besides control
// characters, blanks and the one "." between name and extension).
constexpr std::string_view kRefused = "\"*+,/:;<=>?[\\]|";

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Changes a to z only, whatever the locale, so bytes of 0x80 and above in host names stay as they
// are.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool refusedCharacter(char c, bool allowWildcards) {
  // Where char is signed, a byte of 0x80 or more is negative and would count as a control
  // character below without this cast.
  auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20 || byte == 0x7F || c == ' ') return true;
  if (allowWildcards && (c == '?' || c == '*')) return false;
  return kRefused.find(c) != std::string_view::npos;
}

// Names that differ only in case are ordered by their bytes, so "MAP.DAT" comes before "map.dat"
// whatever order the directory gave them in.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
  std::string ua = upperCase(a), ub = upperCase(b);
  return ua != ub ? ua < ub : a < b;
}

}  // namespace

std::string upperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = upper(c);
  return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return upper(x) == upper(y); });
}

bool hasWildcards(std::string_view fileName) {
  return fileName.find_first_of("?*") != std::string_view::npos;
}

bool isValidFileName(std::string_view fileName, bool allowWildcards) {
  if (fileName.empty() || fileName.size() > kMaxNameLength) return false;
  if (std::count(fileName.begin(), fileName.end(), '.') > 1) return false;
  if (fileName.front() == '.') return false;  // no name part
  return std::none_of(fileName.begin(), fileName.end(),
                      [allowWildcards](char c) { return refusedCharacter(c, allowWildcards); });
}

ParsedName parseName(std::string_view name, bool allowWildcards, std::source_location where) {
  ParsedName parsed;
  const std::string whole = upperCase(name);
  // A printer name must match as a whole: "LPT1:X" goes on to the file name check, which refuses
  // its colon.
  if (whole == "LPT1:" || whole == "LPT2:") {
    parsed.kind = NameKind::Printer;
    parsed.devicePort = whole[3] - '0';
    return parsed;
  }
  // Text may follow the colon of a serial port; it is accepted here but not kept in the result.
  if (whole.starts_with("COM1:") || whole.starts_with("COM2:")) {
    parsed.kind = NameKind::Serial;
    parsed.devicePort = whole[3] - '0';
    return parsed;
  }
  std::string_view rest = trimBlanks(name);
  // "b:map.dat" gives drive 'B' and leaves "map.dat". Blanks were trimmed before this, so one
  // right after the colon stays and is refused below.
  if (rest.size() >= 2 && rest[1] == ':' && isAsciiLetter(rest[0])) {
    parsed.drive = upper(rest[0]);
    rest.remove_prefix(2);
  }
  // "NAME." is the name without extension, as the old system read it.
  if (rest.size() > 1 && rest.back() == '.' && !hasWildcards(rest)) rest.remove_suffix(1);
  // A drive alone, such as "A:", leaves an empty name and throws here.
  if (!isValidFileName(rest, allowWildcards)) throw IoError(common::kBadFileName, where);
  parsed.fileName = std::string(rest);
  return parsed;
}

fs::path directoryFor(const FileSystemOptions& options, const ParsedName& parsed,
                      std::source_location where) {
  if (!parsed.drive) return options.workingDir;
  const char letter = *parsed.drive;
  auto found = options.drives.find(letter);
  // The parsed letter is upper case, but the drive table may be keyed by either case; for 'C' this
  // second lookup tries 'c', so an upper-case entry wins.
  if (found == options.drives.end()) found = options.drives.find(static_cast<char>(letter - 'A' + 'a'));
  if (found == options.drives.end()) {
    throw IoError(letter <= 'D' ? common::kDiskNotReady : common::kBadFileName, where);
  }
  std::error_code error;
  // With the error code, a failed check returns false instead of throwing a filesystem error, so
  // it too is reported as a disk that is not ready.
  if (!fs::is_directory(found->second, error)) throw IoError(common::kDiskNotReady, where);
  return found->second;
}

std::vector<std::string> matchingNames(DirectoryListings& listings, const fs::path& dir, std::string_view pattern) {
  std::vector<std::string> names;
  listings.of(dir).forEach([&](std::string_view hostName) {
    if (matchesFileSpec(pattern, hostName)) names.emplace_back(hostName);
  });
  std::sort(names.begin(), names.end(), lessIgnoringCase);
  return names;
}

std::optional<std::string> findInDirectory(DirectoryListings& listings, const fs::path& dir,
                                           std::string_view fileName) {
  if (hasWildcards(fileName)) {
    // The first of matchingNames, without gathering them all.
    std::optional<std::string> first;
    listings.of(dir).forEach([&](std::string_view hostName) {
      if (!matchesFileSpec(fileName, hostName)) return;
      std::string name(hostName);
      if (!first || lessIgnoringCase(name, *first)) first = std::move(name);
    });
    return first;
  }
  return listings.of(dir).find(fileName);
}

std::optional<HostFile> findForReading(const FileSystemOptions& options, DirectoryListings& listings,
                                       const ParsedName& parsed, std::source_location where) {
  fs::path dir = directoryFor(options, parsed, where);
  if (auto hostName = findInDirectory(listings, dir, parsed.fileName)) return HostFile{std::move(dir), *hostName};
  // A name with a drive is looked for on that drive alone; the data directory stands in only for
  // the working directory.
  if (parsed.drive || options.dataDir.empty()) return std::nullopt;
  if (auto hostName = findInDirectory(listings, options.dataDir, parsed.fileName)) {
    return HostFile{options.dataDir, *hostName};
  }
  return std::nullopt;
}

HostFile pathForWriting(const FileSystemOptions& options, DirectoryListings& listings, const ParsedName& parsed,
                        std::source_location where) {
  fs::path dir = directoryFor(options, parsed, where);
  // Taking the spelling on disk makes a write to "MAP.DAT" replace an existing "map.dat" rather
  // than add a second file beside it. The data directory is not searched: a file found only there
  // is left alone, and the new one in the working directory is found first by later reads.
  if (auto hostName = findInDirectory(listings, dir, parsed.fileName)) return {std::move(dir), *hostName};
  return {std::move(dir), parsed.fileName};
}

}  // namespace korvo::platform::files_detail
