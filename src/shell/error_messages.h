#pragma once
// The error handler's table: for each error number the message shown on the
// prompt line and what follows it.
#include <string>
#include <string_view>

namespace korvo::shell {

enum class ErrorFollowUp {
  PressEnter,    // the message with " Press Enter", then the routine is abandoned
  RetryOrAbort,  // the message with " Retry or Abort?": Retry probes again
  Fatal,         // no message of its own: the program ends
};

struct ErrorReaction {
  std::string message;  // empty for Fatal
  ErrorFollowUp followUp = ErrorFollowUp::Fatal;
  bool resetsPlotOutput = false;  // the plotter output is switched off first
};

// The reaction to an error number; fileName is the name of the file in use.
ErrorReaction errorReactionFor(int errorNumber, std::string_view fileName);

// The fatal branch's text: "Error  N at line # S".
std::string fatalErrorText(int errorNumber, int site);

}  // namespace korvo::shell
