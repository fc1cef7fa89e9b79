// The error handler and the file probe.
#include "shell/errors.h"

#include "common/text.h"
#include "shell/beep.h"
#include "shell/error_messages.h"
#include "shell/line_editor.h"
#include "shell/prompt.h"

namespace korvo::shell {

namespace {

constexpr int kWarningBeeps = 3;
constexpr int kFatalStatus = 1;

// Only the given name is upper-cased, so "lpt1:" matches an entry "LPT1:", but an entry holding
// lower-case letters would never match.
bool isPrinterName(const Session& session, std::string_view name) {
  const std::string upper = common::upperCased(name);
  for (const auto& device : session.shell.constants.printerDevices) {
    if (upper == device) return true;
  }
  return false;
}

// The answer is dropped: the question only holds the message on screen until the user replies.
void pressEnter(Session& session, const std::string& message) {
  beepTimes(session, kWarningBeeps);
  askLine(session, message + " Press Enter");
}

// No askChoice: an empty answer does not leave this question, and the three
// warning beeps sound before every asking, not only after a wrong key. True
// for Retry.
bool retryOrAbort(Session& session, const std::string& message) {
  for (;;) {
    beepTimes(session, kWarningBeeps);
    const std::string answer = askKey(session, message + " Retry or Abort?");
    if (answer == "R" || answer == "A") return answer == "R";
  }
}

// Leaves by throwing ProgramEnd, which is no IoError, so the catch in runRoutine lets it pass. The
// files are closed before the throw, after the user has had time to read the text.
[[noreturn]] void fatal(Session& session, const common::IoError& error) {
  auto& display = session.machine.display;
  platform::clearScreen(display);
  platform::locate(display, 1, 1);
  const std::string text = fatalErrorText(error.number(), error.site());
  platform::printText(display, text);
  beepTimes(session, kWarningBeeps);
  const bool graphics = display.mode == platform::VideoMode::Graphics;
  readLineAt(session, display.cursorRow, display.cursorColumn,
             graphics ? platform::kGraphicsTextColumns : platform::kTextColumns);
  session.machine.files.closeAll();
  throw ProgramEnd{kFatalStatus};
}

// True for Retry.
bool handle(Session& session, const common::IoError& error, std::string_view routineFile, ProbeMode mode) {
  const int number = error.number();
  session.machine.trace.event("error: " + std::to_string(number));
  // Silent hides only a file that is not found; any other error goes on to the messages below,
  // even in a silent probe.
  if (mode == ProbeMode::Silent && number == common::kFileNotFound) {
    session.machine.files.close(1);
    return false;
  }
  // A name carried by the error wins over the routine's own, as it comes from the work that
  // failed.
  const std::string_view fileName = error.namesFile() ? std::string_view(error.fileName()) : routineFile;
  const ErrorReaction reaction = errorReactionFor(number, fileName);
  // Switching the plotter output off: the drawing routines stop emitting.
  if (reaction.resetsPlotOutput) map::setPlotting(session.map, false);
  switch (reaction.followUp) {
    case ErrorFollowUp::PressEnter:
      pressEnter(session, reaction.message);
      return false;
    case ErrorFollowUp::RetryOrAbort:
      return retryOrAbort(session, reaction.message);
    case ErrorFollowUp::Fatal:
      break;
  }
  fatal(session, error);
}

}  // namespace

// Reporting mode, so a missing file is shown here too.
bool handleError(Session& session, const common::IoError& error, std::string_view fileName) {
  return handle(session, error, fileName, ProbeMode::Reporting);
}

// Uses file number 1 and closes it first, so a caller loses whatever it had open under that
// number.
int probeFile(Session& session, std::string_view name, ProbeMode mode) {
  auto& files = session.machine.files;
  for (;;) {
    try {
      files.close(1);
      // Tested before the mode, so a printer name is never taken for a pattern, even in Matching.
      if (isPrinterName(session, name)) {
        files.open(1, name, platform::FileMode::Random);
      } else if (mode == ProbeMode::Matching) {
        files.openFirstMatch(1, name);
      } else {
        files.open(1, name, platform::FileMode::Input);
      }
      files.close(1);
      return 0;
    } catch (const common::IoError& error) {
      // Retry goes round the loop and opens again; otherwise the latest error's number is
      // returned, not that of an earlier try.
      if (!handle(session, error, name, mode)) return error.number();
    }
  }
}

}  // namespace korvo::shell
