#include "output_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <unordered_map>

#include "import_model.h"
#include "side_by_side.h"

namespace korvo::importer {

namespace fs = std::filesystem;

namespace {

ImportError cannotWrite(const std::string& name, int error) {
  return ImportError("cannot write " + name + ": " + std::strerror(error));
}

// The program finds a file in any letter case, and a new file keeps the case
// given: a file that stands under the name in another case is replaced, so
// that no two files differ only in case. The directory is listed once for
// all the files of an import (a list of 58 map files would otherwise list it
// 61 times); of names that differ only in case the first listed is taken.
using NamesInAnyCase = std::unordered_map<std::string, std::string>;

std::string caseFolded(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

NamesInAnyCase namesIn(const fs::path& directory) {
  NamesInAnyCase names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    std::string existing = entry.path().filename().string();
    names.emplace(caseFolded(existing), std::move(existing));
  }
  return names;
}

std::string placeFor(const NamesInAnyCase& existing, const std::string& name) {
  const auto found = existing.find(caseFolded(name));
  return found == existing.end() ? name : found->second;
}

// How a new file came to its place, for putting the old one back.
enum class Placed {
  NotYet,
  New,       // nothing stood there
  Swapped,   // the old file now has the temporary's name
  Replaced,  // the old file has its backup name, or none (a file system without second names)
};

// Where one file goes: a link is followed, as korvo's saves follow it, so
// that the file it points at is replaced rather than the link.
struct Target {
  std::string name;    // as the user named it, for the messages
  fs::path place;      // the file replaced
  fs::path temporary;  // the new bytes, beside the place
  fs::path backup;     // a second name of the old file, where it cannot be swapped
  bool existed = false;
  Placed placed = Placed::NotYet;
};

Target checkedTarget(const fs::path& directory, const NamesInAnyCase& existing, const std::string& name,
                     int serial) {
  Target target{name, directory / placeFor(existing, name), {}, {}, false, Placed::NotYet};
  std::error_code error;
  if (fs::is_symlink(target.place, error)) {
    const fs::path resolved = fs::canonical(target.place, error);
    if (!error) target.place = resolved;
  }
  struct stat status {};
  if (::stat(target.place.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) throw cannotWrite(name, EISDIR);
    if (!S_ISREG(status.st_mode)) throw ImportError("cannot write " + name + ": it is not a regular file");
    if (::access(target.place.c_str(), W_OK) != 0) throw cannotWrite(name, errno);
    target.existed = true;
  } else if (errno != ENOENT) {
    throw cannotWrite(name, errno);
  }
  const fs::path beside = target.place.parent_path();
  const std::string stem = "." + target.place.filename().string() + ".korvo-import-" + std::to_string(::getpid()) +
                           "-" + std::to_string(serial);
  target.temporary = beside / (stem + ".new");
  target.backup = beside / (stem + ".old");
  return target;
}

// Writes the bytes and starts putting them on the disk without waiting, so
// that the files of one import go out together; the open file is kept for
// the wait (flushWritten). Returns 0 or the error.
int writeStarted(const Target& target, const std::string& content, int& fd) {
  fd = ::open(target.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return errno;
  const char* at = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, at, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    at += written;
    left -= static_cast<std::size_t>(written);
  }
  (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  return 0;
}

// Writes every file side by side (a new file's blocks are found as it is
// put on its way to the disk); the first failure is thrown once all are
// written, with every file opened in `fds` for the caller to close.
void writeAll(const std::vector<Target>& targets, const std::vector<OutputFile>& files, std::vector<int>& fds) {
  std::vector<int> errors(targets.size(), 0);
  fds.assign(targets.size(), -1);
  runSideBySide(targets.size(), [&](std::size_t i) { errors[i] = writeStarted(targets[i], files[i].content, fds[i]); });
  for (std::size_t i = 0; i < errors.size(); ++i) {
    if (errors[i] != 0) throw cannotWrite(targets[i].name, errors[i]);
  }
}

// Waits until every file is on the disk and closes it; the first failure is
// thrown once all are closed. The files are flushed side by side, so that
// the file system commits them together.
void flushWritten(const std::vector<Target>& targets, std::vector<int>& fds) {
  std::vector<int> errors(fds.size(), 0);
  runSideBySide(fds.size(), [&](std::size_t i) {
    int error = 0;
    if (::fdatasync(fds[i]) != 0 && errno != EINVAL && errno != EROFS) error = errno;
    if (::close(fds[i]) != 0 && error == 0 && errno != EINTR) error = errno;
    errors[i] = error;
  });
  fds.clear();
  for (std::size_t i = 0; i < errors.size(); ++i) {
    if (errors[i] != 0) throw cannotWrite(targets[i].name, errors[i]);
  }
}

void removeQuietly(const fs::path& path) {
  if (!path.empty()) ::unlink(path.c_str());
}

// Puts one new file in place: an old one is swapped with it in a single
// rename, so that it stays whole under the temporary's name; where the file
// system cannot swap, it keeps a second name (none on a file system without
// them, such as a FAT drive: the places were checked, and a rename there
// fails only when the drive does). Returns 0 or the error.
int putOneInPlace(Target& target) {
  if (!target.existed) {
    if (::rename(target.temporary.c_str(), target.place.c_str()) != 0) return errno;
    target.placed = Placed::New;
    return 0;
  }
  if (::renameat2(AT_FDCWD, target.temporary.c_str(), AT_FDCWD, target.place.c_str(), RENAME_EXCHANGE) == 0) {
    target.placed = Placed::Swapped;
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP) return errno;
  if (::link(target.place.c_str(), target.backup.c_str()) != 0) {
    const int error = errno;
    if (error != EPERM && error != ENOTSUP && error != EXDEV && error != EMLINK) return error;
    target.backup.clear();
  }
  if (::rename(target.temporary.c_str(), target.place.c_str()) != 0) return errno;
  target.placed = Placed::Replaced;
  return 0;
}

void putBack(const Target& target) {
  switch (target.placed) {
    case Placed::NotYet: return;
    case Placed::New: removeQuietly(target.place); return;
    case Placed::Swapped:
      ::renameat2(AT_FDCWD, target.temporary.c_str(), AT_FDCWD, target.place.c_str(), RENAME_EXCHANGE);
      return;
    case Placed::Replaced:
      if (!target.backup.empty()) ::rename(target.backup.c_str(), target.place.c_str());
      return;
  }
}

// Puts the new files in place one after another. Every old file stays
// whole under a second name until all are in place, so that a rename that
// fails half-way can put every old file back as it was and remove the new
// files that stood nowhere before.
void putInPlace(std::vector<Target>& targets) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (const int error = putOneInPlace(targets[i]); error != 0) {
      for (std::size_t j = 0; j < i; ++j) putBack(targets[j]);
      throw cannotWrite(targets[i].name, error);
    }
  }
  // Removing an old file frees its blocks, which takes as long as writing
  // it: the old files go side by side.
  runSideBySide(targets.size(), [&targets](std::size_t i) {
    if (targets[i].placed == Placed::Swapped) removeQuietly(targets[i].temporary);
    if (targets[i].placed == Placed::Replaced) removeQuietly(targets[i].backup);
  });
}

}  // namespace

void writeAllOrNothing(const fs::path& directory, const std::vector<OutputFile>& files) {
  const NamesInAnyCase existing = namesIn(directory);
  std::vector<Target> targets;
  for (const OutputFile& file : files) {
    targets.push_back(checkedTarget(directory, existing, file.name, static_cast<int>(targets.size())));
  }
  std::vector<int> fds;
  try {
    writeAll(targets, files, fds);
    flushWritten(targets, fds);
    putInPlace(targets);
  } catch (...) {
    for (int fd : fds) {
      if (fd >= 0) ::close(fd);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
      removeQuietly(targets[i].temporary);
      removeQuietly(targets[i].backup);
    }
    throw;
  }
}

}  // namespace korvo::importer
