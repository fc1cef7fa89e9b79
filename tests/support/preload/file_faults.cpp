// Stand-ins for open(), close() and fdatasync(), preloaded into the real
// program by the end-to-end tests, for faults at an exact moment:
// - KORVO_FAILING_CLOSE (a host error number; 0 or unset: none): for a
//   file opened for writing whose name matches KORVO_FAILING_CLOSE_NAMES (a
//   shell pattern, ".korvo-*.tmp" when empty: the temporary file of every
//   save), close and fdatasync do their work and then fail with that error,
//   as the last write of a file does on a full disk or a network drive over
//   its quota (RunOptions::failingClose);
// - KORVO_CHANGE_AT_OPEN (a path): at the KORVO_CHANGE_AT_OPEN_NUMBER-th
//   opening (the first when unset) of a file whose name matches
//   KORVO_CHANGE_AT_OPEN_OF (a shell pattern), once opened, that file gets a
//   new modification time, as when another program rewrites it then, or is
//   removed when KORVO_CHANGE_AT_OPEN_ACTION is "remove"
//   (RunOptions::changeAtOpen);
// - KORVO_SIGNAL_AT_SAVE (a signal number; 0 or unset: none): the first flush
//   of a save's temporary file raises that signal in the program, while the
//   file is written whole but not yet renamed into place (RunOptions::signalAtSave).
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <signal.h>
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

// The signal of KORVO_SIGNAL_AT_SAVE, raised once, at the first flush of a save.
void raiseAtTheFirstSave(int fd) {
  static bool raised = false;
  const char* text = std::getenv("KORVO_SIGNAL_AT_SAVE");
  const int signal = text == nullptr ? 0 : std::atoi(text);
  if (raised || signal <= 0 || !writtenFileMatches(fd, kSaveTemporaries)) return;
  raised = true;
  ::raise(signal);
}

// The change of KORVO_CHANGE_AT_OPEN, made once, at the open it names.
void changeAtOpen(const char* openedPath) {
  static int opens = 0;
  static bool done = false;
  const char* pattern = std::getenv("KORVO_CHANGE_AT_OPEN_OF");
  const char* changed = std::getenv("KORVO_CHANGE_AT_OPEN");
  if (done || pattern == nullptr || *pattern == '\0' || changed == nullptr || *changed == '\0') return;
  const std::string path(openedPath);
  const std::string name = path.substr(path.rfind('/') + 1);
  if (::fnmatch(pattern, name.c_str(), 0) != 0) return;
  const char* number = std::getenv("KORVO_CHANGE_AT_OPEN_NUMBER");
  if (++opens < std::max(number ? std::atoi(number) : 1, 1)) return;
  done = true;
  const char* action = std::getenv("KORVO_CHANGE_AT_OPEN_ACTION");
  if (action != nullptr && std::string(action) == "remove") {
    ::unlink(changed);
    return;
  }
  struct stat status {};
  if (::stat(changed, &status) == 0) {
    // A second later than it was: a new stamp on any clock.
    const timespec times[2] = {status.st_atim, {status.st_mtim.tv_sec + 1, status.st_mtim.tv_nsec}};
    ::utimensat(AT_FDCWD, changed, times, 0);
  }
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
  raiseAtTheFirstSave(fd);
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
  if (fd >= 0) changeAtOpen(path);
  return fd;
}
