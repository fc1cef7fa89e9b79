#pragma once
// The error handler and the file probe.
//
// A failing file or device operation throws common::IoError. A routine
// boundary (runRoutine) catches it and hands it to the handler, which shows the
// message on the prompt line, offers Retry or Abort for disk conditions (Retry
// runs the routine again), and otherwise abandons exactly that routine:
// runRoutine returns false and its caller continues. The file a message
// quotes is the routine's own, or the file of the innermost work on a file
// (onFile) the error came out of. An error with no message of its own takes
// the fatal branch, which ends the program (ProgramEnd).
#include <exception>
#include <string_view>
#include <utility>

#include "common/io_error.h"
#include "session/session.h"

namespace korvo::shell {

// Thrown to end the program: by Quit (status 0) and by the fatal branch.
struct ProgramEnd {
  int status = 0;
};

// How a probe treats a name and a missing file.
enum class ProbeMode {
  Reporting,  // a missing file is reported by the handler
  Silent,     // a missing file shows nothing
  Matching,   // a name with "?" and "*" is there when a file matches it
};

// The handler: entered instead of the failing operation, with the name of the
// routine's file. True when the user chose Retry: the failed routine is to run
// again.
bool handleError(Session& session, const common::IoError& error, std::string_view fileName);

// Runs one routine on the file named; an IoError abandons it through the
// handler, or runs it again from its start after Retry (and, failing again,
// brings the message again). True when the routine ran to its end.
template <class Routine>
bool runRoutine(Session& session, std::string_view fileName, Routine&& routine) {
  for (;;) {
    try {
      routine();
      return true;
    } catch (const common::IoError& error) {
      if (!handleError(session, error, fileName)) return false;
    }
  }
}

// A routine on one file as file `number`: the number closed, the file opened,
// the work done on it, the file closed. An error abandons it (the file then
// stays as the failure left it) as runRoutine does.
template <class Work>
bool runRoutineOnFile(Session& session, int number, std::string_view fileName, platform::FileMode mode, Work&& work) {
  auto& files = session.machine.files;
  return runRoutine(session, fileName, [&] {
    files.close(number);
    files.open(number, fileName, mode);
    work();
    files.close(number);
  });
}

// Part of a routine on one file: an error coming out of it names that file
// (unless work within it named its own).
template <class Work>
decltype(auto) onFile(std::string_view fileName, Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (common::IoError& error) {
    error.nameFile(fileName);
    throw;
  }
}

// Opens the name (or the printer "LPT1:" / "LPT2:") and closes it again, again
// after Retry. 0 when it is there; otherwise the number of the error the
// handler was last entered with.
int probeFile(Session& session, std::string_view name, ProbeMode mode = ProbeMode::Reporting);
// True when the name is there. Everywhere but the file utilities (Matching) a
// name with "?" and "*" is a bad file name.
inline bool probe(Session& session, std::string_view name, ProbeMode mode = ProbeMode::Reporting) {
  return probeFile(session, name, mode) == 0;
}

}  // namespace korvo::shell
