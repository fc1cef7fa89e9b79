#pragma once
// The old file model over the host's files.
//
// Numbered files (#1, #2, ...) are opened for input, output, append or random
// access. Text is read item by item (commas and line ends separate items,
// leading blanks are skipped, a quoted item may hold commas, a numeric item
// also ends at a blank, an item holds at most 255 characters) or line by line.
//
// Names are resolved case-insensitively in the working directory: an existing
// file of any case is used, a new file keeps the case given. Reading falls back
// to the data directory of the supplied files. "A:" to "D:" prefixes map to host
// directories; an unmapped drive is a drive that is not ready (71). "LPT1:" and
// "LPT2:" are the parallel ports, "COM1:" and "COM2:" followed by an option
// string the serial ports.
//
// Every host failure is thrown as common::IoError with its old number.
#include <cstdint>
#include <filesystem>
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

enum class FileMode { Input, Output, Append, Random };

struct DevicePaths {
  std::string com1 = "/dev/ttyS0";
  std::string com2 = "/dev/ttyS1";
  std::string lpt1 = "/dev/lp0";
  std::string lpt2 = "/dev/lp1";
};

struct FileSystemOptions {
  std::filesystem::path workingDir = ".";
  std::filesystem::path dataDir;                 // supplied files; empty = none
  std::map<char, std::filesystem::path> drives;  // 'A' to 'D'
  DevicePaths devices;
};

class FileSystem {
 public:
  static constexpr int kMaxOpenFiles = 15;
  static constexpr std::size_t kMaxItemLength = 255;

  FileSystem(FileSystemOptions options, Trace& trace);
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // --- numbered files ---
  void open(int number, std::string_view name, FileMode mode,
            std::source_location where = std::source_location::current());
  void close(int number);  // closing a file that is not open does nothing
  void closeAll();
  bool isOpen(int number) const;
  // True when nothing but blanks, line ends and end-of-file marks remains.
  bool atEnd(int number, std::source_location where = std::source_location::current());
  // One text item (quotes removed). Past the end: 62.
  std::string readItem(int number, std::source_location where = std::source_location::current());
  // One numeric item; an item that is not a number, or reading past the end: 62.
  float readNumber(int number, std::source_location where = std::source_location::current());
  // One line without its line end. Past the end: 62.
  std::string readLine(int number, std::source_location where = std::source_location::current());
  // Writes the bytes as they stand (callers add "\r\n" where a line ends).
  void print(int number, std::string_view text,
             std::source_location where = std::source_location::current());

  // --- whole files (memory-block files, images) ---
  // The file's bytes, or nothing when it does not exist. Other failures throw.
  std::optional<std::vector<std::uint8_t>> readFile(
      std::string_view name, std::source_location where = std::source_location::current());
  void writeFile(std::string_view name, std::span<const std::uint8_t> bytes,
                 std::source_location where = std::source_location::current());
  bool exists(std::string_view name);

  // Names of the files matching a specification with "?" and "*" (an optional
  // drive prefix, a name and an extension, matched as the old system did,
  // letter case ignored), in directory order sorted by name.
  std::vector<std::string> list(std::string_view spec,
                                std::source_location where = std::source_location::current());

  const FileSystemOptions& options() const { return options_; }

 private:
  struct OpenFile;
  OpenFile& openFile(int number, std::source_location where);
  FileSystemOptions options_;
  Trace& trace_;
  std::map<int, std::unique_ptr<OpenFile>> files_;
};

}  // namespace korvo::platform
