#pragma once
// Inside the file model: the open-file record, the buffered text reader, name
// resolution, the host-error mapping and the device ports. Only the files*.cpp
// and port sources include this.
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace korvo::platform::files_detail {

inline constexpr int kEndOfText = -1;
inline constexpr std::size_t kOutputPieceBytes = 4096;
inline constexpr char kCtrlZ = 0x1A;

// Reads a host file in chunks. A Ctrl-Z byte ends the text as the end of the
// file does. Host read errors are media errors (72).
class TextReader {
 public:
  // The room a reader reads into, handed on from one reader to the next so
  // that every file opened does not take fresh memory from the host.
  struct Storage {
    std::unique_ptr<char[]> bytes;  // capacity + 1 of them: room for the NUL after the bytes read
    std::size_t capacity = 0;
  };
  TextReader() = default;
  TextReader(int fd, Storage storage)
      : fd_(fd), storage_(std::move(storage.bytes)), capacity_(storage.capacity) {}
  Storage releaseStorage() {
    size_ = position_ = 0;
    return {std::move(storage_), std::exchange(capacity_, 0)};
  }
  // The byte `ahead` places on, or kEndOfText. The buffered case is inline:
  // items are read byte by byte.
  int peek(std::source_location where, std::size_t ahead = 0) {
    if (size_ - position_ > ahead) return static_cast<unsigned char>(storage_[position_ + ahead]);
    return peekPastBuffer(where, ahead);
  }
  int get(std::source_location where) {
    if (position_ < size_) return static_cast<unsigned char>(storage_[position_++]);
    const int c = peekPastBuffer(where, 0);
    if (c != kEndOfText) ++position_;
    return c;
  }
  // The bytes read from the file and not yet taken (a Ctrl-Z and what
  // follows it are never among them); skip(n) takes n of them. When there are
  // any, a NUL byte follows them, so that a scan for the byte ending a number
  // needs no check for the end of the buffer: it stops there in any case.
  std::string_view buffered() const { return {storage_.get() + position_, size_ - position_}; }
  void skip(std::size_t count) { position_ += count; }
  // True when every byte from here to the end of the text passes `keep`;
  // looks ahead in the file without holding what it passes over.
  bool restIsOnly(bool (*keep)(int), std::source_location where);
  // The longest line the file's format has (FileSystem::limitLines); none
  // unless one is set.
  void limitLines(std::size_t longest) { longestLine_ = longest; }
  bool linesLimited() const { return longestLine_ != kNoLineLimit; }
  std::size_t longestLine() const { return longestLine_; }

 private:
  int peekPastBuffer(std::source_location where, std::size_t ahead);
  // False when no byte was added; a read that finds no more bytes ends the
  // text unless `endWhenNothingRead` is off (a Ctrl-Z always ends it).
  bool fill(std::source_location where, bool endWhenNothingRead = true);
  int fd_ = -1;
  std::int64_t fileOffset_ = 0;
  // Bytes [position_, size_) of the storage are read and not yet taken; the
  // storage holds one byte more than its capacity, for the NUL after them.
  std::unique_ptr<char[]> storage_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
  std::size_t position_ = 0;
  bool ended_ = false;
  static constexpr std::size_t kNoLineLimit = static_cast<std::size_t>(-1);
  std::size_t longestLine_ = kNoLineLimit;
};

// Item and line reading over a reader (rules in files.h).
std::string readTextItem(TextReader& in, std::source_location where);
// One numeric item as a number: an empty item is 0; nothing when the item is
// no number (a quoted text among them).
std::optional<float> readNumberItem(TextReader& in, std::source_location where);
// Numeric items into `values`, counted in `taken` as they are stored; false
// when an item is no number (it is taken from the file, as readNumberItem
// takes it).
bool readNumberItems(TextReader& in, std::span<float> values, std::size_t& taken, std::source_location where);
std::string readTextLine(TextReader& in, std::source_location where);
bool onlyBlanksRemain(TextReader& in, std::source_location where);
// A numeric item as the old conversion reads it; nothing when it is no number.
std::optional<float> parseNumber(std::string_view item);
// What a double holds exactly: the powers of ten up to 1e22, the whole
// numbers up to 2^53; and how many digits a 64-bit whole number always holds.
inline constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr long kLargestExactPower = 22;
inline constexpr std::uint64_t kLargestExactWhole = std::uint64_t{1} << 53;
inline constexpr int kMostSignificantDigits = 19;

// The common number of map files, "-87.12345": an optional "-", digits, an
// optional point and digits, at most 19 digits in all, and then a comma,
// blank or line end. Its length and the value parseNumber gives it; nothing
// for any other text (parseNumber decides). One pass checks and converts it:
// with at most 19 digits and at most 2^53 as a whole number, the digits and
// the power of ten are exact, and their one quotient rounds as a correct
// conversion does. The pass looks for no end of the text, which must not be
// empty: the byte after it must be readable and no digit, point or separator
// (the NUL after a std::string's bytes or after the reader's). Always inlined: every number of
// a map file is read here, and the call would cost a tenth of it.
struct PlainDecimal {
  std::size_t length = 0;
  float value = 0;
};

// Eight bytes of text as one word of eight lanes, the first byte lowest: the
// digits of a short number are checked and summed eight at a time.
inline constexpr std::uint64_t kEachLane = 0x0101010101010101;

inline std::uint64_t laneWord(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// How many lanes, from the first, hold digits. A byte below "0" gets its top
// bit set by the subtraction, one above "9" by the addition (0x46 takes "9" to
// 0x7F and ":" to 0x80), a byte of 0x80 or more by one of them. Carries and
// borrows run only from a lane that is no digit into the lanes after it, so
// every lane up to the first that is no digit is judged exactly.
inline int leadingDigitLanes(std::uint64_t word) {
  const std::uint64_t noDigit = ((word - '0' * kEachLane) | (word + 0x46 * kEachLane)) & (0x80 * kEachLane);
  return std::countr_zero(noDigit) / 8;
}

// Lanes of digit values as one whole number, the first digit in the lowest
// lane: neighbours summed into pairs, pairs into fours, fours into eight.
inline std::uint64_t digitLanesValue(std::uint64_t lanes) {
  lanes = (lanes * 10 + (lanes >> 8)) & 0x00FF00FF00FF00FF;
  lanes = (lanes * 100 + (lanes >> 16)) & 0x0000FFFF0000FFFF;
  return (lanes * 10000 + (lanes >> 32)) & 0xFFFFFFFF;
}

// The digits of a decimal from its first digit: where they end, their whole
// number (less a point), how many there are and how many after the point.
struct DecimalDigits {
  const char* end = nullptr;
  std::uint64_t digits = 0;
  std::ptrdiff_t count = 0;
  std::ptrdiff_t fraction = 0;
};

// A decimal of at most eight digits with a point among them and sixteen
// bytes to read from `whole`: the digits before the point and after it moved
// into the top lanes of one word, behind lanes of 0, and summed at once.
// Nothing for any other text.
inline std::optional<DecimalDigits> shortDecimalDigits(const char* whole) {
  const std::uint64_t wholeWord = laneWord(whole);
  const int wholeDigits = leadingDigitLanes(wholeWord);
  if (wholeDigits == 0 || wholeDigits == 8 || whole[wholeDigits] != '.') return std::nullopt;
  const std::uint64_t fractionWord = laneWord(whole + wholeDigits + 1);
  const int fraction = leadingDigitLanes(fractionWord);
  if (fraction == 0 || wholeDigits + fraction > 8) return std::nullopt;
  const std::uint64_t wholeLanes = (wholeWord - '0' * kEachLane) << (8 * (8 - wholeDigits)) >> (8 * fraction);
  const std::uint64_t fractionLanes = (fractionWord - '0' * kEachLane) << (8 * (8 - fraction));
  return DecimalDigits{whole + wholeDigits + 1 + fraction, digitLanesValue(wholeLanes | fractionLanes),
                       wholeDigits + fraction, fraction};
}

// Any decimal, a byte at a time (overflowing past 19 digits, which the caller refuses).
inline DecimalDigits decimalDigits(const char* whole) {
  DecimalDigits number{whole};
  const auto gather = [&number] {
    const char*& at = number.end;
    std::uint64_t digit = static_cast<unsigned char>(*at) - std::uint64_t{'0'};
    for (; digit <= 9; digit = static_cast<unsigned char>(*++at) - std::uint64_t{'0'}) {
      number.digits = number.digits * 10 + digit;
    }
  };
  gather();
  number.count = number.end - whole;
  if (*number.end == '.') {
    const char* const afterPoint = ++number.end;
    gather();
    number.fraction = number.end - afterPoint;
    number.count += number.fraction;
  }
  return number;
}

[[gnu::always_inline]] inline std::optional<PlainDecimal> plainDecimalAhead(std::string_view text) {
  const char* const first = text.data();
  const bool negative = *first == '-';
  const char* const whole = first + (negative ? 1 : 0);
  std::optional<DecimalDigits> quick;
  if (first + text.size() - whole >= 16) quick = shortDecimalDigits(whole);
  const DecimalDigits number = quick ? *quick : decimalDigits(whole);
  // At most 19 digits, so at most 19 after the point.
  if (number.count == 0 || number.count > kMostSignificantDigits || number.digits > kLargestExactWhole) {
    return std::nullopt;
  }
  const char end = *number.end;
  if (end != ',' && end != ' ' && end != '\r' && end != '\n') return std::nullopt;
  // Up to 2^53 the digits convert to double as a signed whole number, in one step.
  const double value = static_cast<double>(static_cast<std::int64_t>(number.digits)) / kExactPowers[number.fraction];
  return PlainDecimal{static_cast<std::size_t>(number.end - first), static_cast<float>(negative ? -value : value)};
}

// A device being written: the open descriptor and how long a write may wait.
// Serial ports add the modem lines to wait for before each write.
struct DevicePort {
  int fd = -1;
  int writeTimeoutMs = 0;
  int ctsTimeoutMs = 0;
  int dsrTimeoutMs = 0;
  int cdTimeoutMs = 0;
  bool lineFeedAfterCr = false;
  std::uint8_t andMask = 0xFF;  // space or mark parity where the host lacks it
  std::uint8_t orMask = 0x00;
  std::function<std::optional<int>()> modemLines;  // set where the host is not asked
};

// Opens a device path for writing without waiting for a reader: a FIFO with
// no reader or a path that cannot be opened is unavailable (68).
DevicePort openDevicePath(const std::string& path, int writeTimeoutMs, std::source_location where);
void writeDevice(DevicePort& port, std::string_view bytes, std::source_location where);

// Writes every byte to a disk file; a failure throws its disk error number.
void writeAll(int fd, std::string_view bytes, std::source_location where);

// A file as listed: the directory looked in (as given) and its host name.
struct HostFile {
  std::filesystem::path dir;
  std::string name;
  std::filesystem::path path() const { return dir / name; }
};

// A disk file being written: a temporary file beside the target that takes the
// target's place only when finished. Abandoning it (or destroying it
// unfinished) removes the temporary file and leaves the target as it was.
struct Replacement {
  int fd = -1;
  std::filesystem::path target;
  std::filesystem::path temporary;
  bool targetExisted = false;
  int signalSlot = -1;  // the temporary's entry for the end signals (end_signals.h)
  Replacement() = default;
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement();
  // Starts the temporary file (with the target's bytes first when they are
  // kept, as appending does). A target that is no plain file is refused:
  // a directory is write-protected (70), anything else a bad file (54).
  void begin(const std::filesystem::path& target, bool keepOldBytes, std::source_location where);
  // Renames the temporary file over the target, flushing it out to the disk
  // first unless `durable` is off. A durable file whose bytes are those of the
  // old plain file is dropped instead, and the old file left as it is.
  void finish(std::source_location where, bool durable = true);
  void abandon() noexcept;
  bool active() const { return fd >= 0; }
};

}  // namespace korvo::platform::files_detail

namespace korvo::platform {

struct FileSystem::OpenFile {
  FileMode mode = FileMode::Input;
  int fd = -1;  // closed with the record
  bool isDevice = false;
  files_detail::DevicePort port;
  files_detail::TextReader reader;
  // Disk output goes through a replacement; after a failed write the file
  // takes no more bytes and is never finished (the error number is kept).
  files_detail::Replacement replacement;
  files_detail::HostFile written;  // the file the replacement takes the place of, as listed
  int failedWith = 0;
  // Printed to the replacement and not yet written: written in pieces of
  // kOutputPieceBytes and at close, so that a plot of many short lines is not
  // a write for every line.
  std::string unwritten;
  OpenFile() = default;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile();
};

}  // namespace korvo::platform

namespace korvo::platform::files_detail {

// What a name stands for.
enum class NameKind { DiskFile, Printer, Serial };
struct ParsedName {
  NameKind kind = NameKind::DiskFile;
  int devicePort = 0;                    // 1 or 2
  std::optional<char> drive;             // 'A'..'Z' when given
  std::string fileName;                  // the plain file name (or pattern)
};

// Splits a name into device, drive and file name and checks the file name;
// a bad name throws 64. Wildcards are accepted only when allowed.
ParsedName parseName(std::string_view name, bool allowWildcards, std::source_location where);
bool hasWildcards(std::string_view fileName);
// A plain name the old system could use: one "." at most, a name part, no
// refused characters ("?" and "*" only when wildcards are allowed).
bool isValidFileName(std::string_view fileName, bool allowWildcards);
// The directory a name lives in: the drive's (unmapped A-D: 71, other letters
// 64, a missing directory 71) or the working directory.
std::filesystem::path directoryFor(const FileSystemOptions& options, const ParsedName& parsed,
                                   std::source_location where);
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

// Host errno values as old error numbers.
enum class Access { Read, Write };
int diskErrorNumber(int hostError, Access access);
int deviceErrorNumber(int hostError);

std::string upperCase(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace korvo::platform::files_detail
