// A stand-in for close() and fdatasync(), preloaded into the real program by
// the end-to-end tests (RunOptions::failingClose): for a file opened for
// writing whose name matches KORVO_FAILING_CLOSE_NAMES (a shell pattern,
// ".korvo-*.tmp" when unset: the temporary file of every save), the call
// does its work and then fails with the host error KORVO_FAILING_CLOSE gives
// (a number, ENOSPC when empty), as the last write of a file does on a full
// disk or a network drive over its quota.
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

int failingError() {
  const char* text = std::getenv("KORVO_FAILING_CLOSE");
  if (text == nullptr) return 0;
  const int number = std::atoi(text);
  return number > 0 ? number : ENOSPC;
}

bool failsOn(int fd) {
  if (failingError() == 0) return false;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) return false;
  char target[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
  if (length <= 0) return false;
  target[length] = '\0';
  const char* pattern = std::getenv("KORVO_FAILING_CLOSE_NAMES");
  if (pattern == nullptr || *pattern == '\0') pattern = ".korvo-*.tmp";
  const std::string path(target);
  const std::string name = path.substr(path.rfind('/') + 1);
  return ::fnmatch(pattern, name.c_str(), 0) == 0;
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
