// Preloaded into korvo by the end-signal tests: the first fdatasync of the run
// raises the signal that KORVO_SIGNAL_AT_SYNC numbers in the program itself,
// at the moment a save's temporary file is written whole but not yet renamed
// into place.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

extern "C" int fdatasync(int fd) {
  static bool raised = false;
  if (const char* number = std::getenv("KORVO_SIGNAL_AT_SYNC"); number != nullptr && !raised) {
    raised = true;
    ::raise(std::atoi(number));
  }
  using Sync = int (*)(int);
  static const Sync real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fdatasync"));
  return real != nullptr ? real(fd) : 0;
}
