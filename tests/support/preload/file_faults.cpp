// Stand-ins for open(), close() and fdatasync(), preloaded into the real
// program by the end-to-end tests, for faults at an exact moment:
// - KORVO_FAILING_CLOSE (a host error number; 0 or unset: none): for a
//   file opened for writing whose name matches KORVO_FAILING_CLOSE_NAMES (a
//   shell pattern, ".korvo-*.tmp" when empty: the temporary file of every
//   save), close and fdatasync do their work and then fail with that error,
//   as the last write of a file does on a full disk or a network drive over
//   its quota (RunOptions::failingClose);
// - KORVO_TOUCH_AT_SAVE_START (a path): once the temporary file of the first
//   save is made (a plot file, before the plot's first map pass), that file
//   gets a new modification time, as when another program rewrites it then
//   (RunOptions::touchAtSaveStart).
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

int failingError() {
  const char* text = std::getenv("KORVO_FAILING_CLOSE");
  return text == nullptr ? 0 : std::max(std::atoi(text), 0);
}

constexpr const char* kSaveTemporaries = ".korvo-*.tmp";

// True when fd is open for writing on a file whose name matches the pattern.
bool writtenFileMatches(int fd, const char* pattern) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) return false;
  char target[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
  if (length <= 0) return false;
  target[length] = '\0';
  const std::string path(target);
  const std::string name = path.substr(path.rfind('/') + 1);
  return ::fnmatch(pattern, name.c_str(), 0) == 0;
}

bool failsOn(int fd) {
  if (failingError() == 0) return false;
  const char* pattern = std::getenv("KORVO_FAILING_CLOSE_NAMES");
  return writtenFileMatches(fd, pattern == nullptr || *pattern == '\0' ? kSaveTemporaries : pattern);
}

template <class Call>
Call real(const char* name) {
  return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int close(int fd) {
  static const auto realClose = real<int (*)(int)>("close");
  const bool fails = failsOn(fd);
  const int result = realClose(fd);
  if (!fails || result != 0) return result;
  errno = failingError();
  return -1;
}

extern "C" int fdatasync(int fd) {
  static const auto realSync = real<int (*)(int)>("fdatasync");
  const int result = realSync(fd);
  if (result != 0 || !failsOn(fd)) return result;
  errno = failingError();
  return -1;
}

extern "C" int open(const char* path, int flags, ...) {
  static const auto realOpen = real<int (*)(const char*, int, ...)>("open");
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  const int fd = realOpen(path, flags, mode);
  static bool touched = false;
  const char* touchedPath = std::getenv("KORVO_TOUCH_AT_SAVE_START");
  if (fd >= 0 && !touched && touchedPath != nullptr && *touchedPath != '\0' && writtenFileMatches(fd, kSaveTemporaries)) {
    touched = true;
    struct stat status {};
    if (::stat(touchedPath, &status) == 0) {
      // A second later than it was: a new stamp on any clock.
      const timespec times[2] = {status.st_atim, {status.st_mtim.tv_sec + 1, status.st_mtim.tv_nsec}};
      ::utimensat(AT_FDCWD, touchedPath, times, 0);
    }
  }
  return fd;
}
