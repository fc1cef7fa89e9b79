#pragma once
// The error handler and the file probe.
//
// A failing file or device operation throws common::IoError. A routine
// boundary (runRoutine) catches it and hands it to the handler, which shows the
// message on the prompt line, offers Retry or Abort for disk conditions (Retry
// runs the routine again), and otherwise abandons exactly that routine: runRoutine returns and its caller continues,
// checking errorCode or its own state. An error with no message of its own
// takes the fatal branch, which ends the program (ProgramEnd).
#include <exception>
#include <utility>

#include "common/io_error.h"
#include "session/session.h"

namespace korvo::shell {

// Thrown to end the program: by Quit (status 0) and by the fatal branch.
struct ProgramEnd {
  int status = 0;
};

// The handler: entered instead of the failing operation. True when the user
// chose Retry: the failed routine is to run again.
bool handleError(Session& session, const common::IoError& error);

// Runs one routine; an IoError abandons it through the handler, or runs it
// again from its start after Retry (and, failing again, brings the message
// again).
template <class Routine>
void runRoutine(Session& session, Routine&& routine) {
  for (;;) {
    try {
      routine();
      return;
    } catch (const common::IoError& error) {
      if (!handleError(session, error)) return;
    }
  }
}

// Opens currentFileName (or the printer "LPT1:" / "LPT2:") and closes it again.
// errorCode is 0 when it is there; otherwise the handler has dealt with it.
void probeFile(Session& session);
// probeFile for a name; true when errorCode is 0.
bool probe(Session& session, std::string_view name);
// The file utilities' probe: a pattern with "?" and "*" is there when a file
// matches it. Everywhere else such a name is a bad file name.
bool probeMatching(Session& session, std::string_view pattern);
// The same with probeSilently set: a missing file shows nothing.
bool probeSilently(Session& session, std::string_view name);

}  // namespace korvo::shell
