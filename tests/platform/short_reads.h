#pragma once
// Short reads for a test program: stand-ins for read() and pread() that pass
// every call on to the real ones, cutting the count while a test asks for it
// and failing with EIO after a set number of calls. Include this in exactly
// one file of a test program (it defines the two functions).
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace korvo::testing {

struct ShortReads {
  std::size_t mostBytes = 0;     // 0: reads pass unchanged
  long callsBeforeFailure = -1;  // -1: no failure
  long cutCalls = 0;
};
inline ShortReads shortReads;

// Cuts the count; false when this call is to fail.
inline bool cutRead(std::size_t& count) {
  if (shortReads.mostBytes == 0) return true;
  if (shortReads.callsBeforeFailure == 0) return false;
  if (shortReads.callsBeforeFailure > 0) --shortReads.callsBeforeFailure;
  count = std::min(count, shortReads.mostBytes);
  ++shortReads.cutCalls;
  return true;
}

}  // namespace korvo::testing

extern "C" ssize_t read(int fd, void* buffer, std::size_t count) {
  using Read = ssize_t (*)(int, void*, std::size_t);
  static const auto real = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "read"));
  if (!korvo::testing::cutRead(count)) {
    errno = EIO;
    return -1;
  }
  return real(fd, buffer, count);
}

extern "C" ssize_t pread(int fd, void* buffer, std::size_t count, off_t offset) {
  using Pread = ssize_t (*)(int, void*, std::size_t, off_t);
  static const auto real = reinterpret_cast<Pread>(::dlsym(RTLD_NEXT, "pread"));
  if (!korvo::testing::cutRead(count)) {
    errno = EIO;
    return -1;
  }
  return real(fd, buffer, count, offset);
}
