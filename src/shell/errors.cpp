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

bool isPrinterName(const Session& session, const std::string& name) {
  const std::string upper = common::upperCased(name);
  for (const auto& device : session.shell.constants.printerDevices) {
    if (upper == device) return true;
  }
  return false;
}

void pressEnter(Session& session, const std::string& message) {
  beepTimes(session, kWarningBeeps);
  askLine(session, message + " Press Enter");
}

// No askChoice: an empty answer does not leave this question, and the three
// warning beeps sound before every asking, not only after a wrong key. True
// for Retry.
bool retryOrAbort(Session& session, const std::string& message) {
  auto& errors = session.shell.errors;
  for (;;) {
    beepTimes(session, kWarningBeeps);
    const std::string answer = askKey(session, message + " Retry or Abort?");
    if (answer == "R" || answer == "A") {
      session.shell.currentFileName = errors.savedFileName;
      return answer == "R";
    }
  }
}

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

}  // namespace

bool handleError(Session& session, const common::IoError& error) {
  auto& errors = session.shell.errors;
  errors.errorCode = error.number();
  session.machine.trace.event("error: " + std::to_string(error.number()));
  if (errors.probeSilently == 1 && error.number() == common::kFileNotFound) {
    session.machine.files.close(1);
    return false;
  }
  errors.savedFileName = session.shell.currentFileName;
  const ErrorReaction reaction = errorReactionFor(error.number(), session.shell.currentFileName);
  // Switching the plotter output off: the drawing routines stop emitting.
  if (reaction.resetsPlotOutput) map::setPlotting(session.map, false);
  switch (reaction.followUp) {
    case ErrorFollowUp::PressEnter:
      pressEnter(session, reaction.message);
      return false;
    case ErrorFollowUp::RetryOrAbort:
      return retryOrAbort(session, reaction.message);
    case ErrorFollowUp::Fatal:
      fatal(session, error);
  }
  return false;
}

void probeFile(Session& session) {
  auto& files = session.machine.files;
  runRoutine(session, [&] {
    files.close(1);
    const std::string name = session.shell.currentFileName;
    if (isPrinterName(session, name)) {
      files.open(1, name, platform::FileMode::Random);
    } else if (session.shell.errors.probeMatchesPattern) {
      files.openFirstMatch(1, name);
    } else {
      files.open(1, name, platform::FileMode::Input);
    }
    files.close(1);
    session.shell.errors.errorCode = 0;
  });
}

bool probe(Session& session, std::string_view name) {
  session.shell.currentFileName = std::string(name);
  probeFile(session);
  return session.shell.errors.errorCode == 0;
}

bool probeMatching(Session& session, std::string_view pattern) {
  auto& errors = session.shell.errors;
  errors.probeMatchesPattern = true;
  probe(session, pattern);
  errors.probeMatchesPattern = false;
  return errors.errorCode == 0;
}

bool probeSilently(Session& session, std::string_view name) {
  auto& errors = session.shell.errors;
  errors.probeSilently = 1;
  probe(session, name);
  errors.probeSilently = 0;
  return errors.errorCode == 0;
}

}  // namespace korvo::shell
