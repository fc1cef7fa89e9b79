#pragma once
// The old file model over the host's files.
//
// Numbered files (#1, #2, ... up to #255; at most 15 open at once, more is
// "too many files", 67) are opened for input, output, append or random access.
// Opening a number that is already open closes the old file first. Random
// access reads from the start of the file and adds what is printed at its end.
//
// Text is read item by item or line by line:
// - leading blanks are skipped;
// - an item ends at a comma or a line end (CR with an optional LF, or a bare
//   LF); the separator is used up with the item;
// - a text item that begins with a double quote runs to the closing quote and
//   may hold commas; blanks after the closing quote and one separator after
//   them belong to the item;
// - a numeric item also ends at a blank (blanks after it and one separator
//   after them belong to the item, so "1 ,2" is two items);
// - an item holds at most 255 characters: the first 255 are kept, the rest of
//   the item is dropped;
// - the end of the file, or a Ctrl-Z byte, ends the last item and the file.
// readItem does not skip line ends: an empty line is an empty text item.
// readNumber skips blanks and line ends before its item, as the old numeric
// input did, so numbers may be spread over lines freely; an empty item (two
// commas in a row) reads as 0, as it did then; any other item that is not a
// number (a quoted text, "12a", "-") is a bad file (62), as is reading past
// the end.
//
// Names are resolved case-insensitively in the working directory: an existing
// file of any case is used, a new file keeps the case given. Reading (input
// mode, readFile, exists) falls back to the data directory of the supplied
// files when the working directory has no such file. "A:" to "D:" prefixes map
// to host directories (no fallback there); an unmapped drive is a drive that
// is not ready (71), as is a mapped one whose directory is missing. A name is
// one plain file name: blanks around it are ignored; "/", "\", ":", control
// characters, blanks inside, more than one ".", an empty name part and the
// characters "*?<>|\"+,;=[]" make a bad file name (64), so no name reaches
// outside its directory. Names longer than the old 8.3 form are kept whole.
// For input, readFile and exists, "?" and "*" are allowed and take the first
// file that matches (as listed by list()).
//
// "LPT1:" and "LPT2:" (the whole name, any case) are the parallel ports, opened
// for plain output (random access too, for the printer probe); "COM1:" and
// "COM2:" followed by an option string ("COM1: 9600,e,7,,rs,cs200,ds,cd") the
// serial ports. Devices cannot be read (54). A device path may be a tty, a
// pty, a FIFO or a plain file; a missing path outside /dev is created as a
// plain file, so printer output can be caught in a file.
//
// Every host failure is thrown as common::IoError with its old number: 24
// device timeout, 25 device fault, 27 out of paper, 52 file not open, 53 not
// found, 54 wrong direction, 57 device error, 61 disk full, 62 past the end,
// 64 bad name, 67 too many files, 68 device unavailable, 70 write-protected or
// access denied, 71 not ready, 72 media error. A file that exists but may not
// be read counts as not found (53).
//
// Every file opened writes the trace event "file: read NAME" (input) or
// "file: write NAME" (output, append, random), NAME as the program gave it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/trace.h"

namespace korvo::platform {

namespace files_detail {
class DirectoryListings;
}

enum class FileMode { Input, Output, Append, Random };

// The size and modification time of a file (FileSystem::stampForReading).
struct FileStamp {
  std::uintmax_t sizeBytes = 0;
  std::int64_t modifiedNs = 0;  // modification time, nanoseconds since 1970
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct DevicePaths {
  std::string com1 = "/dev/ttyS0";
  std::string com2 = "/dev/ttyS1";
  std::string lpt1 = "/dev/lp0";
  std::string lpt2 = "/dev/lp1";
  // How long a write to a printer (or to a serial port without a clear-to-send
  // timeout) may wait for the device before it is a device timeout (24).
  int printerTimeoutMs = 10000;
  // Reads the modem input lines of a serial port's path (bits 1 clear to send,
  // 2 data set ready, 4 carrier detect; nothing: the path has none) instead of
  // asking the host. Empty: the host is asked. A pty carries no modem lines,
  // so tests of a plotter that never signals clear-to-send go through here.
  std::function<std::optional<int>(const std::string& path)> modemLines;
};

struct FileSystemOptions {
  std::filesystem::path workingDir = ".";
  std::filesystem::path dataDir;                 // supplied files; empty = none
  std::map<char, std::filesystem::path> drives;  // 'A' to 'D'
  DevicePaths devices;
  // A directory of more files than this is not listed and kept: its files
  // are looked up by name (a directory of a million files is listed by the
  // host in a third of a second, and its names take tens of MiB).
  std::size_t mostListedNames = 20000;
};

class FileSystem {
 public:
  static constexpr int kMaxOpenFiles = 15;
  static constexpr int kHighestFileNumber = 255;
  static constexpr std::size_t kMaxItemLength = 255;
  static constexpr std::size_t kMaxLineLength = 255;

  FileSystem(FileSystemOptions options, Trace& trace);
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // --- numbered files ---
  void open(int number, std::string_view name, FileMode mode,
            std::source_location where = std::source_location::current());
  // Opens the first file matching a name pattern with "?" and "*" for input.
  void openFirstMatch(int number, std::string_view pattern,
                      std::source_location where = std::source_location::current());
  // Closing a file that is not open does nothing. Closing a file being
  // written puts it in place of the old one; when that fails the old file
  // stays and the error is thrown.
  void close(int number, std::source_location where = std::source_location::current());
  // Closes a file without putting a file being written in place: the old
  // file stays as it was (a save given up halfway). Never throws.
  void discard(int number) noexcept;
  // Closes every file; one that cannot be put in place is dropped quietly.
  void closeAll();
  bool isOpen(int number) const;
  // True when nothing but blanks, line ends and end-of-file marks remains.
  bool atEnd(int number, std::source_location where = std::source_location::current());
  // One text item (quotes removed). Past the end: 62.
  std::string readItem(int number, std::source_location where = std::source_location::current());
  // One numeric item; an item that is not a number, or reading past the end: 62.
  float readNumber(int number, std::source_location where = std::source_location::current());
  // Numeric items into `values`, one after another, as readNumber reads them;
  // `taken` counts the values stored so far, also when an item fails: the
  // failure is thrown as readNumber throws it, after the values before it.
  void readNumbers(int number, std::span<float> values, std::size_t& taken,
                   std::source_location where = std::source_location::current());
  // One line without its line end. Past the end: 62.
  std::string readLine(int number, std::source_location where = std::source_location::current());
  // The file open for input is of a format whose lines hold at most
  // `longest` bytes: from here on a NUL byte, or an item, a line or a run of
  // blanks longer than that, cannot be part of it, and reading stops there
  // with a bad file (54) instead of going on to the end of the file.
  void limitLines(int number, std::size_t longest, std::source_location where = std::source_location::current());
  // Writes the bytes as they stand (callers add "\r\n" where a line ends).
  // A disk file takes them in pieces: a failure to write may show at a later
  // print or at close, and the file is then never put in place.
  void print(int number, std::string_view text,
             std::source_location where = std::source_location::current());

  // --- whole files (memory-block files, images) ---
  // The file's bytes, or nothing when it does not exist. Other failures throw.
  std::optional<std::vector<std::uint8_t>> readFile(
      std::string_view name, std::source_location where = std::source_location::current());
  // The same, except that a failure while reading, once the file is open, ends
  // the read quietly: `readError` gets its error number (0 when the read went
  // well) and the bytes read so far come back. Failures to open still throw.
  std::optional<std::vector<std::uint8_t>> readFile(
      std::string_view name, int& readError, std::source_location where = std::source_location::current());
  // The same, reading at most maxBytes bytes from the start of the file.
  std::optional<std::vector<std::uint8_t>> readFile(
      std::string_view name, int& readError, std::size_t maxBytes,
      std::source_location where = std::source_location::current());
  // Replaces the file (or sends the bytes to a device: "LPT1:", "COM1: ...").
  void writeFile(std::string_view name, std::span<const std::uint8_t> bytes,
                 std::source_location where = std::source_location::current());
  // The same for a scratch file the program reads back within the command
  // ("KorvoVal.Tmp"): it still takes the old file's place only when complete,
  // but is not forced out to the disk first, since nothing is lost if a crash
  // loses it.
  void writeScratchFile(std::string_view name, std::span<const std::uint8_t> bytes,
                        std::source_location where = std::source_location::current());
  // Removes the disk file a name is written to (the working or drive
  // directory's, any letter case), when there is one: the program's own
  // scratch file, at its end. Never throws; a file that cannot be removed stays.
  void removeFile(std::string_view name) noexcept;
  // True when the name can be read as a file; never throws (a bad name, an
  // unmapped drive or a device name is simply not there).
  bool exists(std::string_view name);

  // Names of the files matching a name pattern with "?" and "*" (an optional
  // drive prefix, a name and an extension, matched as the old system did,
  // letter case ignored), sorted by name without regard to case. Without a
  // drive the working directory is listed (not the data directory).
  std::vector<std::string> list(std::string_view pattern,
                                std::source_location where = std::source_location::current());

  // The host file a name is read from (as opening it for input finds it);
  // nothing when there is none or the name is no disk file's. Never throws.
  std::optional<std::filesystem::path> hostPathForReading(std::string_view name);
  // True when the name is read from the data directory of the supplied files,
  // the working directory holding no such file. Never throws.
  bool isSupplied(std::string_view name);
  // The stamp of that file; nothing when there is none or it is no plain
  // file. Never throws. During a ListingHold a file is examined once: changed
  // in place (not renamed or created) by another program during a map pass,
  // it shows its new stamp once the pass has ended.
  std::optional<FileStamp> stampForReading(std::string_view name);

  // Removes the temporary files that saves of earlier runs left in the working
  // directory and the drives' directories when their process is gone (see
  // end_signals.h; a very large directory meanwhile). Never throws.
  void removeStaleTemporaries();

  // Directories are listed once and the listing kept while the directory is
  // unchanged; the program's own writes update the listing of their directory
  // (see DirectoryListings), and this call, made when a command begins, drops
  // every listing, so that a command sees the files as they are when it starts.
  void forgetListings();

  // While a hold lives (a map pass, which looks up each of its files), each
  // directory's kept listing is checked against the directory's time once,
  // not at every lookup, and each file's stamp is examined once: a file
  // created, renamed, removed or changed there by another program meanwhile
  // is seen once the hold has ended.
  class ListingHold {
   public:
    explicit ListingHold(FileSystem& files);
    ~ListingHold();
    ListingHold(const ListingHold&) = delete;
    ListingHold& operator=(const ListingHold&) = delete;

   private:
    FileSystem& files_;
  };

  const FileSystemOptions& options() const { return options_; }

  struct OpenFile;  // defined in files_detail.h

 private:
  OpenFile& openFile(int number, std::source_location where);
  void writeWhole(std::string_view name, std::span<const std::uint8_t> bytes, bool durable,
                  std::source_location where);
  void writeUnwritten(OpenFile& file, std::source_location where);
  void closeWritten(OpenFile& file, std::source_location where);
  void openParsed(int number, std::string_view name, bool allowWildcards, FileMode mode,
                  std::source_location where);
  FileSystemOptions options_;
  Trace& trace_;
  // Indexed by file number (0 stays empty): numbers are read item by item,
  // so finding the open file is one look-up in a table.
  std::array<std::unique_ptr<OpenFile>, kHighestFileNumber + 1> files_;
  int openCount_ = 0;
  std::unique_ptr<files_detail::DirectoryListings> listings_;
  // The buffer of the last input file closed, for the next one opened.
  std::unique_ptr<char[]> spareReaderBytes_;
  std::size_t spareReaderCapacity_ = 0;
};

// The old directory matching of one host file name against a name pattern
// without drive ("????????.Dat", "K*.*", "MAP??B"): the name part and the
// extension are matched separately; "?" matches one character, or nothing at
// the end of the part; "*" matches the rest of the part; letter case is
// ignored. A part longer than the old 8 or 3 characters is matched whole: a
// pattern part matches it only where it reaches that far or runs on with "*"
// or a "?" at the old width's end ("????????" matches "Counties10", "*.Dat"
// no "ab.Datx", "ABCDEFGH" no "ABCDEFGHIJ"). A name pattern without "." only
// matches names without extension. Host names the old system could not name
// (see above) never match.
bool matchesFileSpec(std::string_view pattern, std::string_view hostName);

}  // namespace korvo::platform
