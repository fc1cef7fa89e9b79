#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

#include "common/io_error.h"
#include "common/text.h"
#include "platform/end_signals.h"
#include "platform/files_detail.h"
#include "platform/files_listings.h"
#include "platform/files_names.h"
#include "platform/parallel_port.h"
#include "platform/serial_port.h"

// Numbered files, whole files and listings over the host's files and devices.
namespace korvo::platform {

using common::IoError;
using files_detail::Access;
using files_detail::NameKind;
using files_detail::ParsedName;

FileSystem::OpenFile::~OpenFile() {
  if (fd >= 0) ::close(fd);
}

namespace {

// Only random access works on the file in place; output and append go through
// a replacement (files_replace.cpp).
int openFlagsFor(FileMode mode) {
  return mode == FileMode::Random ? O_RDWR | O_CREAT | O_APPEND : O_RDONLY;
}

// Opening never waits: a FIFO without a writer would block a plain open. What
// is not a plain file (a FIFO, a device, a socket) is refused as a bad file
// (54), so no read can go on for ever; a directory is not found (53) to a
// reader and write-protected (70) to a writer.
int openHostFile(const std::filesystem::path& path, FileMode mode, std::source_location where) {
  const Access access = mode == FileMode::Input ? Access::Read : Access::Write;
  const int fd = ::open(path.c_str(), openFlagsFor(mode) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) throw IoError(files_detail::diskErrorNumber(errno, access), where);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const bool directory = S_ISDIR(status.st_mode);
    ::close(fd);
    if (directory) throw IoError(access == Access::Read ? common::kFileNotFound : common::kWriteProtected, where);
    throw IoError(common::kBadFileMode, where);
  }
  // The status flags are known: those opened with, less O_NONBLOCK (access
  // mode and creation flags are ignored here), so no F_GETFL is needed.
  ::fcntl(fd, F_SETFL, openFlagsFor(mode));
  return fd;
}

std::filesystem::path pathForReadingOrThrow(const FileSystemOptions& options, files_detail::DirectoryListings& listings,
                                            const ParsedName& parsed, std::source_location where) {
  auto file = files_detail::findForReading(options, listings, parsed, where);
  if (!file) throw IoError(common::kFileNotFound, where);
  return file->path();
}

// The temporary file of a replacement appears beside its target; a target
// reached through a link is elsewhere, and its directory is listed afresh.
void beginReplacement(files_detail::DirectoryListings& listings, FileSystem::OpenFile& file, bool keepOldBytes,
                      std::source_location where) {
  files_detail::Replacement& replacement = file.replacement;
  const std::filesystem::path target = file.written.path();
  listings.ownChange(
      file.written.dir, [&] { replacement.begin(target, keepOldBytes, where); },
      [&](files_detail::DirectoryListings::Listing& listing) {
        if (replacement.target != target) return false;
        listing.add(replacement.temporary.filename().string());
        return true;
      });
}

// The temporary file takes the target's name (or is dropped when the target
// already held its bytes): the listing loses the one and has the other.
void finishReplacement(files_detail::DirectoryListings& listings, FileSystem::OpenFile& file, bool durable,
                       std::source_location where) {
  files_detail::Replacement& replacement = file.replacement;
  const bool besideTarget = replacement.target == file.written.path();
  const std::string temporary = replacement.temporary.filename();
  listings.ownChange(
      file.written.dir, [&] { replacement.finish(where, durable); },
      [&](files_detail::DirectoryListings::Listing& listing) {
        if (!besideTarget) return false;
        listing.remove(temporary);
        listing.add(file.written.name);
        return true;
      });
}

std::unique_ptr<FileSystem::OpenFile> openDevice(const FileSystemOptions& options, const ParsedName& parsed,
                                                 std::string_view name, FileMode mode,
                                                 std::source_location where) {
  if (mode == FileMode::Input) throw IoError(common::kBadFileMode, where);
  const DevicePaths& devices = options.devices;
  auto file = std::make_unique<FileSystem::OpenFile>();
  file->mode = mode;
  file->isDevice = true;
  if (parsed.kind == NameKind::Printer) {
    file->port = openParallelPort(parsed.devicePort == 1 ? devices.lpt1 : devices.lpt2,
                                  devices.printerTimeoutMs, where);
  } else {
    auto serialOptions = parseSerialOptions(name);
    if (!serialOptions) throw IoError(common::kBadFileName, where);
    const std::string& path = parsed.devicePort == 1 ? devices.com1 : devices.com2;
    std::function<std::optional<int>()> modemLines;
    if (devices.modemLines) modemLines = [reader = devices.modemLines, path] { return reader(path); };
    file->port = openSerialPort(path, *serialOptions, devices.printerTimeoutMs, where, std::move(modemLines));
  }
  file->fd = file->port.fd;
  return file;
}

std::unique_ptr<FileSystem::OpenFile> openDiskFile(const FileSystemOptions& options,
                                                   files_detail::DirectoryListings& listings, const ParsedName& parsed,
                                                   FileMode mode, files_detail::TextReader::Storage readerStorage,
                                                   std::source_location where) {
  if (mode != FileMode::Input && files_detail::hasWildcards(parsed.fileName)) {
    throw IoError(common::kBadFileName, where);
  }
  auto file = std::make_unique<FileSystem::OpenFile>();
  file->mode = mode;
  if (mode == FileMode::Output || mode == FileMode::Append) {
    file->written = files_detail::pathForWriting(options, listings, parsed, where);
    beginReplacement(listings, *file, mode == FileMode::Append, where);
    return file;
  }
  const auto path = mode == FileMode::Input ? pathForReadingOrThrow(options, listings, parsed, where)
                                            : files_detail::pathForWriting(options, listings, parsed, where).path();
  // A file opened for random access may be created, and is written in place.
  if (mode == FileMode::Random) listings.forgetAll();
  file->fd = openHostFile(path, mode, where);
  file->reader = files_detail::TextReader(file->fd, std::move(readerStorage));
  return file;
}

void traceOpen(Trace& trace, std::string_view name, bool reading) {
  trace.event(std::string(reading ? "file: read " : "file: write ") + std::string(name));
}

// The disk file a name is read from, as opening it for input finds it;
// nothing for no such file, a device name or a name that is no file's.
std::optional<files_detail::HostFile> findReadable(const FileSystemOptions& options,
                                                   files_detail::DirectoryListings& listings, std::string_view name) {
  try {
    const ParsedName parsed = files_detail::parseName(name, false, std::source_location::current());
    if (parsed.kind != NameKind::DiskFile) return std::nullopt;
    return files_detail::findForReading(options, listings, parsed, std::source_location::current());
  } catch (const IoError&) {
    return std::nullopt;
  }
}

}  // namespace

FileSystem::FileSystem(FileSystemOptions options, Trace& trace)
    : options_(std::move(options)), trace_(trace), listings_(std::make_unique<files_detail::DirectoryListings>(options_.mostListedNames)) {}

FileSystem::~FileSystem() = default;

void FileSystem::open(int number, std::string_view name, FileMode mode, std::source_location where) {
  openParsed(number, name, false, mode, where);
}

void FileSystem::openFirstMatch(int number, std::string_view pattern, std::source_location where) {
  openParsed(number, pattern, true, FileMode::Input, where);
}

void FileSystem::openParsed(int number, std::string_view name, bool allowWildcards, FileMode mode,
                            std::source_location where) {
  if (number < 1 || number > kHighestFileNumber) throw IoError(common::kBadFileNumber, where);
  close(number, where);
  if (openCount_ >= kMaxOpenFiles) throw IoError(common::kTooManyFiles, where);
  const ParsedName parsed = files_detail::parseName(name, allowWildcards, where);
  auto& slot = files_[static_cast<std::size_t>(number)];
  if (parsed.kind == NameKind::DiskFile) {
    // A file written through a replacement has no reader: the spare stays.
    files_detail::TextReader::Storage spare;
    if (mode == FileMode::Input || mode == FileMode::Random) {
      spare = {std::move(spareReaderBytes_), std::exchange(spareReaderCapacity_, 0)};
    }
    slot = openDiskFile(options_, *listings_, parsed, mode, std::move(spare), where);
  } else {
    slot = openDevice(options_, parsed, name, mode, where);
  }
  ++openCount_;
  traceOpen(trace_, name, mode == FileMode::Input);
}

void FileSystem::close(int number, std::source_location where) {
  if (!isOpen(number)) return;
  std::unique_ptr<OpenFile> file = std::move(files_[static_cast<std::size_t>(number)]);
  --openCount_;
  if (file->mode == FileMode::Input) {
    auto storage = file->reader.releaseStorage();
    if (storage.capacity > spareReaderCapacity_) {
      spareReaderBytes_ = std::move(storage.bytes);
      spareReaderCapacity_ = storage.capacity;
    }
  }
  if (file->mode == FileMode::Random) listings_->forgetAll();  // written in place
  // A device, or a file written in place, took its bytes as they were
  // printed; its closing may still fail (a printer's path being a file on a
  // full disk).
  if (file->isDevice || file->mode == FileMode::Random) {
    closeWritten(*file, where);
    return;
  }
  // A replacement dropped after a failed write has dropped the listings.
  if (!file->replacement.active()) return;
  if (!file->unwritten.empty()) writeUnwritten(*file, where);
  finishReplacement(*listings_, *file, true, where);
}

void FileSystem::closeWritten(OpenFile& file, std::source_location where) {
  const int fd = std::exchange(file.fd, -1);
  file.port.fd = -1;
  if (fd < 0 || ::close(fd) == 0 || errno == EINTR) return;
  const int hostError = errno;
  throw IoError(file.isDevice ? files_detail::deviceErrorNumber(hostError)
                              : files_detail::diskErrorNumber(hostError, Access::Write),
                where);
}

void FileSystem::discard(int number) noexcept {
  if (!isOpen(number)) return;
  std::unique_ptr<OpenFile> file = std::move(files_[static_cast<std::size_t>(number)]);
  --openCount_;
  if (file->mode == FileMode::Random) listings_->forgetAll();  // written in place
  if (!file->replacement.active()) return;
  file->replacement.abandon();
  listings_->forgetAll();  // its temporary file has gone
}

void FileSystem::closeAll() {
  for (int number = 1; number <= kHighestFileNumber; ++number) {
    try {
      close(number);
    } catch (const IoError&) {
      // Nothing is left to report to: the old file stays as it was.
    }
  }
}

bool FileSystem::isOpen(int number) const {
  return number >= 1 && number <= kHighestFileNumber && files_[static_cast<std::size_t>(number)] != nullptr;
}

FileSystem::OpenFile& FileSystem::openFile(int number, std::source_location where) {
  // One unsigned comparison refuses the numbers below 1 and above the highest.
  const auto index = static_cast<std::size_t>(number);
  if (index - 1 >= kHighestFileNumber || files_[index] == nullptr) throw IoError(common::kBadFileNumber, where);
  return *files_[index];
}

void FileSystem::print(int number, std::string_view text, std::source_location where) {
  OpenFile& file = openFile(number, where);
  if (file.mode == FileMode::Input) throw IoError(common::kBadFileMode, where);
  if (file.isDevice) {
    // A device path may be a plain file: it is examined again.
    listings_->forgetStamps();
    files_detail::writeDevice(file.port, text, where);
    return;
  }
  if (file.failedWith != 0) throw IoError(file.failedWith, where);
  if (!file.replacement.active()) {
    listings_->forgetStamps();
    files_detail::writeAll(file.fd, text, where);  // random access: read back at once
    return;
  }
  file.unwritten += text;
  if (file.unwritten.size() >= files_detail::kOutputPieceBytes) writeUnwritten(file, where);
}

void FileSystem::writeUnwritten(OpenFile& file, std::source_location where) {
  try {
    files_detail::writeAll(file.replacement.fd, file.unwritten, where);
    file.replacement.wrote(file.unwritten.size());
    file.unwritten.clear();
  } catch (const IoError& error) {
    file.failedWith = error.number();
    file.replacement.abandon();
    listings_->forgetAll();
    throw;
  }
}

std::optional<std::vector<std::uint8_t>> FileSystem::readFile(std::string_view name,
                                                              std::source_location where) {
  int readError = 0;
  auto bytes = readFile(name, readError, where);
  if (readError != 0) throw IoError(readError, where);
  return bytes;
}

std::optional<std::vector<std::uint8_t>> FileSystem::readFile(std::string_view name, int& readError,
                                                              std::source_location where) {
  return readFile(name, readError, SIZE_MAX, where);
}

std::optional<std::vector<std::uint8_t>> FileSystem::readFile(std::string_view name, int& readError,
                                                              std::size_t maxBytes, std::source_location where) {
  readError = 0;
  const ParsedName parsed = files_detail::parseName(name, false, where);
  if (parsed.kind != NameKind::DiskFile) throw IoError(common::kBadFileMode, where);
  const auto found = files_detail::findForReading(options_, *listings_, parsed, where);
  if (!found) return std::nullopt;
  OpenFile file;
  file.fd = openHostFile(found->path(), FileMode::Input, where);
  traceOpen(trace_, name, true);
  std::vector<std::uint8_t> bytes;
  std::vector<char> chunk(65536);
  while (bytes.size() < maxBytes) {
    const ssize_t count = ::read(file.fd, chunk.data(), std::min(chunk.size(), maxBytes - bytes.size()));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      readError = files_detail::diskErrorNumber(errno, Access::Read);
      break;
    }
    if (count == 0) break;
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
  }
  return bytes;
}

void FileSystem::writeFile(std::string_view name, std::span<const std::uint8_t> bytes,
                           std::source_location where) {
  writeWhole(name, bytes, true, where);
}

void FileSystem::writeScratchFile(std::string_view name, std::span<const std::uint8_t> bytes,
                                  std::source_location where) {
  writeWhole(name, bytes, false, where);
}

void FileSystem::writeWhole(std::string_view name, std::span<const std::uint8_t> bytes, bool durable,
                            std::source_location where) {
  const ParsedName parsed = files_detail::parseName(name, false, where);
  std::unique_ptr<OpenFile> file = parsed.kind == NameKind::DiskFile
                                       ? openDiskFile(options_, *listings_, parsed, FileMode::Output, {}, where)
                                       : openDevice(options_, parsed, name, FileMode::Output, where);
  traceOpen(trace_, name, false);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (file->isDevice) {
    listings_->forgetStamps();
    files_detail::writeDevice(file->port, text, where);
    closeWritten(*file, where);
    return;
  }
  try {
    files_detail::writeAll(file->replacement.fd, text, where);
  } catch (const IoError&) {
    // The replacement is abandoned with the record: the old file stays.
    file.reset();
    listings_->forgetAll();
    throw;
  }
  finishReplacement(*listings_, *file, durable, where);
}

void FileSystem::removeFile(std::string_view name) noexcept {
  try {
    const ParsedName parsed = files_detail::parseName(name, false, std::source_location::current());
    if (parsed.kind != NameKind::DiskFile || files_detail::hasWildcards(parsed.fileName)) return;
    const files_detail::HostFile file =
        files_detail::pathForWriting(options_, *listings_, parsed, std::source_location::current());
    struct stat status {};
    if (::lstat(file.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    ::unlink(file.path().c_str());
    listings_->forgetAll();
  } catch (const IoError&) {
    // A name that is no file's, or a drive that is not there: nothing to remove.
  } catch (const std::exception&) {
    // Out of memory while looking: the file stays.
  }
}

bool FileSystem::exists(std::string_view name) { return findReadable(options_, *listings_, name).has_value(); }

std::vector<std::string> FileSystem::list(std::string_view pattern, std::source_location where) {
  std::string text = common::withoutOuterBlanks(pattern);
  // A bare drive (or nothing) lists every file, as "*.*" does.
  if (text.empty() || (text.size() == 2 && text[1] == ':')) text += "*.*";
  const ParsedName parsed = files_detail::parseName(text, true, where);
  if (parsed.kind != NameKind::DiskFile) return {};
  return files_detail::matchingNames(*listings_, files_detail::directoryFor(options_, parsed, where),
                                     parsed.fileName);
}

std::optional<std::filesystem::path> FileSystem::hostPathForReading(std::string_view name) {
  const auto found = findReadable(options_, *listings_, name);
  if (!found) return std::nullopt;
  return found->path();
}

bool FileSystem::isSupplied(std::string_view name) {
  const auto found = findReadable(options_, *listings_, name);
  return found && !options_.dataDir.empty() && found->dir == options_.dataDir && found->dir != options_.workingDir;
}

std::optional<FileStamp> FileSystem::stampForReading(std::string_view name) {
  const auto found = findReadable(options_, *listings_, name);
  if (!found) return std::nullopt;
  return listings_->stampOf(found->dir, found->name);
}

void FileSystem::removeStaleTemporaries() {
  std::vector<std::filesystem::path> dirs{options_.workingDir};
  for (const auto& [letter, dir] : options_.drives) dirs.push_back(dir);
  platform::removeStaleTemporaries(dirs);
}

void FileSystem::forgetListings() { listings_->forgetAll(); }

FileSystem::ListingHold::ListingHold(FileSystem& files) : files_(files) { files_.listings_->hold(); }

FileSystem::ListingHold::~ListingHold() { files_.listings_->release(); }

}  // namespace korvo::platform
