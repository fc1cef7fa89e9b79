#pragma once
// Inside the file model: the open-file record, the buffered text reader, the
// host-error mapping and the device ports; the number scanner of the readers,
// the names and the directory listings have private headers of their own
// (files_number_scan.h, files_names.h, files_listings.h). Only the files*.cpp
// and port sources include these.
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
  std::size_t bytesSinceWriteback = 0;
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
  // Notes bytes written to the temporary; after every few megabytes the
  // system is asked to start writing them out (without waiting), so that a
  // large file such as a plot is mostly on the disk when finish flushes it.
  void wrote(std::size_t bytes) noexcept;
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

// Host errno values as old error numbers.
enum class Access { Read, Write };
int diskErrorNumber(int hostError, Access access);
int deviceErrorNumber(int hostError);

}  // namespace korvo::platform::files_detail
