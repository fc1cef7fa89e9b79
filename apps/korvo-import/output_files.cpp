#include "output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <cstring>
#include <strings.h>

#include "import_model.h"

namespace korvo::importer {

namespace fs = std::filesystem;

namespace {

ImportError cannotWrite(const std::string& name, int error) {
  return ImportError("cannot write " + name + ": " + std::strerror(error));
}

// The program finds a file in any letter case, and a new file keeps the case
// given: a file that stands under the name in another case is replaced, so
// that no two files differ only in case.
std::string placeFor(const fs::path& directory, const std::string& name) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    const std::string existing = entry.path().filename().string();
    if (existing.size() == name.size() && strncasecmp(existing.c_str(), name.c_str(), name.size()) == 0) {
      return existing;
    }
  }
  return name;
}

// Where one file goes: a link is followed, as korvo's saves follow it, so
// that the file it points at is replaced rather than the link.
struct Target {
  std::string name;    // as the user named it, for the messages
  fs::path place;      // the file replaced
  fs::path temporary;  // the new bytes, beside the place
  fs::path backup;     // a second name of the old file while the files are put in place
  bool existed = false;
};

Target checkedTarget(const fs::path& directory, const std::string& name, int serial) {
  Target target{name, directory / placeFor(directory, name), {}, {}, false};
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
// that the files of one import go out together; the open file is returned
// for the wait (flushWritten).
int writeStarted(const Target& target, const std::string& content) {
  const int fd = ::open(target.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) throw cannotWrite(target.name, errno);
  const char* at = content.data();
  std::size_t left = content.size();
  int error = 0;
  while (left > 0 && error == 0) {
    const ssize_t written = ::write(fd, at, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = written < 0 ? errno : ENOSPC;
    } else {
      at += written;
      left -= static_cast<std::size_t>(written);
    }
  }
  if (error != 0) {
    ::close(fd);
    throw cannotWrite(target.name, error);
  }
  (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  return fd;
}

// Waits until every file is on the disk and closes it; the first failure is
// thrown once all are closed.
void flushWritten(const std::vector<Target>& targets, std::vector<int>& fds) {
  std::optional<ImportError> failure;
  for (std::size_t i = 0; i < fds.size(); ++i) {
    int error = 0;
    if (::fdatasync(fds[i]) != 0 && errno != EINVAL && errno != EROFS) error = errno;
    if (::close(fds[i]) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0 && !failure) failure = cannotWrite(targets[i].name, error);
  }
  fds.clear();
  if (failure) throw *failure;
}

void removeQuietly(const fs::path& path) {
  if (!path.empty()) ::unlink(path.c_str());
}

// Puts the new files in place. An old file keeps a second name until all
// are in place, so that a rename that fails half-way can put every old file
// back as it was and remove the new files that stood nowhere before. A
// file system without second names (a FAT drive) keeps no such name: the
// places were checked, and a rename there fails only when the drive does.
void putInPlace(std::vector<Target>& targets) {
  for (Target& target : targets) {
    if (!target.existed || ::link(target.place.c_str(), target.backup.c_str()) == 0) continue;
    const int error = errno;
    if (error != EPERM && error != ENOTSUP && error != EXDEV && error != EMLINK) {
      for (Target& made : targets) removeQuietly(made.backup);
      throw cannotWrite(target.name, error);
    }
    target.backup.clear();
  }
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (::rename(targets[i].temporary.c_str(), targets[i].place.c_str()) == 0) continue;
    const int error = errno;
    for (std::size_t j = 0; j < i; ++j) {
      if (!targets[j].existed) {
        removeQuietly(targets[j].place);
      } else if (!targets[j].backup.empty()) {
        ::rename(targets[j].backup.c_str(), targets[j].place.c_str());
      }
    }
    throw cannotWrite(targets[i].name, error);
  }
  for (Target& target : targets) {
    if (target.existed) removeQuietly(target.backup);
  }
}

}  // namespace

void writeAllOrNothing(const fs::path& directory, const std::vector<OutputFile>& files) {
  std::vector<Target> targets;
  for (const OutputFile& file : files) targets.push_back(checkedTarget(directory, file.name, static_cast<int>(targets.size())));
  std::vector<int> fds;
  try {
    for (std::size_t i = 0; i < targets.size(); ++i) fds.push_back(writeStarted(targets[i], files[i].content));
    flushWritten(targets, fds);
    putInPlace(targets);
  } catch (...) {
    for (int fd : fds) ::close(fd);
    for (std::size_t i = 0; i < targets.size(); ++i) {
      removeQuietly(targets[i].temporary);
      removeQuietly(targets[i].backup);
    }
    throw;
  }
}

}  // namespace korvo::importer
