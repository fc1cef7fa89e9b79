#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "common/io_error.h"
#include "platform/end_signals.h"
#include "platform/files_detail.h"

// Writing a disk file without ever leaving half of it: the bytes go to a
// temporary file beside the old one, which is flushed and renamed over the old
// only when the writer is done. Until then the old file stands as it was.
namespace korvo::platform::files_detail {

namespace fs = std::filesystem;
using common::IoError;

namespace {

constexpr int kNameAttempts = 100;
constexpr std::size_t kCopyChunkBytes = 65536;

// The file a name leads to: a link is followed, so that the file it points at
// is replaced rather than the link.
fs::path finalTarget(const fs::path& target) {
  std::error_code error;
  if (!fs::is_symlink(target, error)) return target;
  const fs::path resolved = fs::canonical(target, error);
  return error ? target : resolved;
}

// The old file may be replaced only when it is a plain file the program may
// write; its permission bits go to the new file.
std::optional<mode_t> checkReplaceable(const fs::path& target, std::source_location where) {
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw IoError(diskErrorNumber(errno, Access::Write), where);
  }
  if (S_ISDIR(status.st_mode)) throw IoError(common::kWriteProtected, where);
  if (!S_ISREG(status.st_mode)) throw IoError(common::kBadFileMode, where);
  if (::access(target.c_str(), W_OK) != 0) throw IoError(diskErrorNumber(errno, Access::Write), where);
  return status.st_mode & 07777;
}

// A name the old system cannot show (it starts with "."), unique in the
// directory. It is named to the end signals before it exists, so that no
// signal finds it made but unnamed.
int createTemporary(const fs::path& dir, fs::path& temporary, int& signalSlot, std::source_location where) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = dir / temporaryName(static_cast<long>(::getpid()), ++counter);
    signalSlot = registerTemporary(temporary);
    // Readable as well: finishing compares what was written with the old file.
    const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) return fd;
    const int hostError = errno;
    forgetTemporary(signalSlot);
    signalSlot = -1;
    if (hostError != EEXIST) throw IoError(diskErrorNumber(hostError, Access::Write), where);
  }
  throw IoError(common::kTooManyFiles, where);
}

void copyOldBytes(const fs::path& target, int fd, std::source_location where) {
  const int in = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (in < 0) throw IoError(diskErrorNumber(errno, Access::Read), where);
  std::string chunk(kCopyChunkBytes, '\0');
  for (;;) {
    const ssize_t count = ::read(in, chunk.data(), chunk.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      const int hostError = errno;
      ::close(in);
      if (count < 0) throw IoError(diskErrorNumber(hostError, Access::Read), where);
      return;
    }
    try {
      writeAll(fd, std::string_view(chunk.data(), static_cast<std::size_t>(count)), where);
    } catch (const IoError&) {
      ::close(in);
      throw;
    }
  }
}

// Reads `size` bytes from `offset` on; false when fewer are there.
bool readExactly(int fd, char* bytes, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t count = ::pread(fd, bytes, size, offset);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes += count;
    size -= static_cast<std::size_t>(count);
    offset += count;
  }
  return true;
}

bool sameBytes(int a, int b, off_t size) {
  std::string chunkA(kCopyChunkBytes, '\0'), chunkB(kCopyChunkBytes, '\0');
  for (off_t offset = 0; offset < size;) {
    const auto count = static_cast<std::size_t>(std::min<off_t>(size - offset, kCopyChunkBytes));
    if (!readExactly(a, chunkA.data(), count, offset) || !readExactly(b, chunkB.data(), count, offset) ||
        std::memcmp(chunkA.data(), chunkB.data(), count) != 0) {
      return false;
    }
    offset += static_cast<off_t>(count);
  }
  return true;
}

// True when the target is a plain file holding exactly the bytes of the
// temporary file. Anything that cannot be read or examined counts as a
// difference, so that the file is replaced as usual. The target is opened
// without waiting, in case it has become a FIFO since it was checked.
bool targetHoldsSameBytes(int fd, const fs::path& target) {
  struct stat written {};
  if (::fstat(fd, &written) != 0) return false;
  const int old = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (old < 0) return false;
  struct stat status {};
  const bool same = ::fstat(old, &status) == 0 && S_ISREG(status.st_mode) && status.st_size == written.st_size &&
                    sameBytes(fd, old, written.st_size);
  ::close(old);
  return same;
}

}  // namespace

void writeAll(int fd, std::string_view bytes, std::source_location where) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw IoError(diskErrorNumber(written < 0 ? errno : ENOSPC, Access::Write), where);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

Replacement::~Replacement() { abandon(); }

void Replacement::begin(const fs::path& targetIn, bool keepOldBytes, std::source_location where) {
  abandon();
  const fs::path final = finalTarget(targetIn);
  const auto oldMode = checkReplaceable(final, where);
  fs::path dir = final.parent_path();
  if (dir.empty()) dir = ".";
  fs::path temp;
  const int newFd = createTemporary(dir, temp, signalSlot, where);
  fd = newFd;
  target = final;
  targetExisted = oldMode.has_value();
  temporary = temp;
  if (oldMode) (void)::fchmod(fd, *oldMode);
  try {
    if (keepOldBytes && oldMode) copyOldBytes(final, fd, where);
  } catch (const IoError&) {
    abandon();
    throw;
  }
}

void Replacement::finish(std::source_location where, bool durable) {
  if (fd < 0) return;
  // A file written again as it was stays as it is: nothing needs to reach the
  // disk, and only its modification time differs from a replacement's.
  if (durable && targetExisted && targetHoldsSameBytes(fd, target)) {
    abandon();
    return;
  }
  int hostError = 0;
  if (durable && ::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS) hostError = errno;
  if (::close(fd) != 0 && hostError == 0 && errno != EINTR) hostError = errno;
  fd = -1;
  if (hostError == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) hostError = errno;
  if (hostError != 0) ::unlink(temporary.c_str());
  forgetTemporary(signalSlot);
  signalSlot = -1;
  temporary.clear();
  if (hostError != 0) throw IoError(diskErrorNumber(hostError, Access::Write), where);
}

void Replacement::wrote(std::size_t bytes) noexcept {
  constexpr std::size_t kWritebackBytes = std::size_t{1} << 20;
  bytesSinceWriteback += bytes;
  if (fd < 0 || bytesSinceWriteback < kWritebackBytes) return;
  bytesSinceWriteback = 0;
  // Only a hint: where the system cannot, finish's flush does all the work.
#if defined(SYNC_FILE_RANGE_WRITE) && !defined(__EMSCRIPTEN__)
  (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

void Replacement::abandon() noexcept {
  if (fd >= 0) ::close(fd);
  fd = -1;
  targetExisted = false;
  if (!temporary.empty()) ::unlink(temporary.c_str());
  forgetTemporary(signalSlot);
  signalSlot = -1;
  temporary.clear();
}

}  // namespace korvo::platform::files_detail
