#include "platform/end_signals.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace korvo::platform {

namespace {

// A signal handler may only touch objects of static storage, so the names of
// the temporaries under way live in this fixed table: a slot is filled before
// it is marked used and marked unused before it is reused.
constexpr int kSlots = 32;
constexpr std::size_t kPathBytes = 4096;
struct TemporarySlot {
  volatile sig_atomic_t used = 0;
  char path[kPathBytes] = {};
};
TemporarySlot temporaries[kSlots];
volatile sig_atomic_t closeRequested = 0;
volatile sig_atomic_t closeRequestMode = 0;

constexpr std::string_view kPrefix = ".korvo-";
constexpr std::string_view kSuffix = ".tmp";

void removeTemporaries() {
  for (auto& slot : temporaries) {
    if (slot.used != 0) ::unlink(slot.path);
  }
}

void endAsTheSignalWould(int number) {
  removeTemporaries();
  ::signal(number, SIG_DFL);
  ::raise(number);
}

void onEndSignal(int number) {
  const int savedErrno = errno;
  // A close request waits for the window; a second one before it is taken ends the run.
  if (closeRequestMode != 0 && number != SIGHUP && closeRequested == 0) {
    closeRequested = 1;
    errno = savedErrno;
    return;
  }
  endAsTheSignalWould(number);
}

// The process id of a name ".korvo-PID-N.tmp", or -1.
long processOfTemporary(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return -1;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kSuffix.size());
  const auto dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return -1;
  long pid = 0;
  const auto [pidEnd, pidError] = std::from_chars(name.data(), name.data() + dash, pid);
  if (pidError != std::errc{} || pidEnd != name.data() + dash || pid <= 0) return -1;
  unsigned counter = 0;
  const auto [end, error] = std::from_chars(name.data() + dash + 1, name.data() + name.size(), counter);
  if (error != std::errc{} || end != name.data() + name.size()) return -1;
  return pid;
}

bool processGone(long pid) {
  if (pid == static_cast<long>(::getpid())) return true;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

void installEndSignals(SignalEnd mode) {
  closeRequestMode = mode == SignalEnd::CloseRequest ? 1 : 0;
  struct sigaction action {};
  action.sa_handler = onEndSignal;
  sigemptyset(&action.sa_mask);
  // A save interrupted by a close request goes on where it was.
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction old {};
    // A signal ignored by whoever started the program stays ignored (nohup).
    if (::sigaction(number, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(number, &action, nullptr);
  }
}

bool takeCloseRequest() {
  if (closeRequested == 0) return false;
  closeRequested = 0;
  return true;
}

int registerTemporary(const std::filesystem::path& path) noexcept {
  const std::string& text = path.native();
  if (text.size() >= kPathBytes) return -1;
  for (int i = 0; i < kSlots; ++i) {
    auto& slot = temporaries[i];
    if (slot.used != 0) continue;
    std::memcpy(slot.path, text.c_str(), text.size() + 1);
    slot.used = 1;
    return i;
  }
  return -1;
}

void forgetTemporary(int slot) noexcept {
  if (slot >= 0 && slot < kSlots) temporaries[slot].used = 0;
}

std::string temporaryName(long processId, unsigned counter) {
  return std::string(kPrefix) + std::to_string(processId) + "-" + std::to_string(counter) + std::string(kSuffix);
}

// Reads the directory entry by entry and looks only at names with the
// program's prefix, so that a directory of a million files costs one pass
// and no memory.
std::size_t removeStaleTemporaries(const std::filesystem::path& dir) noexcept {
  DIR* listing = ::opendir(dir.c_str());
  if (listing == nullptr) return 0;
  std::size_t removed = 0;
  const int dirFd = ::dirfd(listing);
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name.size() < kPrefix.size() || name[0] != '.' || !name.starts_with(kPrefix)) continue;
    const long pid = processOfTemporary(name);
    if (pid > 0 && processGone(pid) && ::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(listing);
  return removed;
}

namespace {

// A grandchild does the work, so that nobody waits for it or has to reap it;
// it keeps no terminal or pipe of the program's open.
void inProcessOfItsOwn(const std::vector<std::filesystem::path>& dirs) {
  const pid_t child = ::fork();
  if (child < 0) return;
  if (child == 0) {
    if (::fork() == 0) {
      const int nowhere = ::open("/dev/null", O_RDWR | O_CLOEXEC);
      for (int fd = 0; fd <= 2 && nowhere >= 0; ++fd) ::dup2(nowhere, fd);
      for (const auto& dir : dirs) removeStaleTemporaries(dir);
    }
    ::_exit(0);
  }
  ::waitpid(child, nullptr, 0);
}

}  // namespace

void removeStaleTemporaries(const std::vector<std::filesystem::path>& dirs, std::uintmax_t scanAtOnceBytes) noexcept {
  std::vector<std::filesystem::path> large;
  for (const auto& dir : dirs) {
    struct stat status {};
    if (::stat(dir.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) continue;
    if (static_cast<std::uintmax_t>(status.st_size) <= scanAtOnceBytes) {
      removeStaleTemporaries(dir);
    } else {
      large.push_back(dir);
    }
  }
  if (!large.empty()) inProcessOfItsOwn(large);
}

}  // namespace korvo::platform
