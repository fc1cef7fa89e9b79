// Type: a text file shown line by line in capitals, optionally only the lines
// that hold a match text, twenty screen lines at a time.
#include "common/text.h"
#include "shell/beep.h"
#include "shell/errors.h"
#include "shell/file_utilities.h"
#include "shell/prompt.h"
#include "shell/screens.h"

namespace korvo::shell::detail {

namespace {

constexpr int kFile = 1;
constexpr int kLinesPerPage = 20;
constexpr int kYellow = 14;

enum class TypingOutcome { Done, AskNameAgain };

void printLine(platform::Display& display, std::string_view text) {
  platform::printText(display, text);
  platform::newLine(display);
}

// The question leaves the prompt colours set; the next page is cleared and
// printed in the text colours, as the first one was.
void nextPage(Session& session) {
  askLine(session, "More, press ENTER to continue, or ENTER then ESC to quit...");
  auto& display = session.machine.display;
  platform::setColours(display, kYellow, session.shell.screen.borderColour);
  platform::clearScreen(display);
  platform::newLine(display);
  platform::newLine(display);
}

struct PassResult {
  bool escaped = false;
  bool anyLine = false;   // a non-empty line was read
  bool anyMatch = false;
};

// One pass over the open file, printing the lines that hold the match text.
PassResult typeMatchingLines(Session& session, const std::string& match) {
  auto& files = session.machine.files;
  PassResult result;
  int screenLines = 0;
  while (!files.atEnd(kFile)) {
    const std::string line = common::upperCased(files.readLine(kFile));
    if (!line.empty()) {
      result.anyLine = true;
      if (line.find(match) != std::string::npos) {
        result.anyMatch = true;
        printLine(session.machine.display, line);
        screenLines += static_cast<int>(line.size() / platform::kTextColumns) + 1;
      }
    }
    if (platform::escapeWaiting(session.machine.host)) {
      result.escaped = true;
      return result;
    }
    if (screenLines >= kLinesPerPage) {
      nextPage(session);
      screenLines = 0;
    }
  }
  return result;
}

TypingOutcome typeOpenFile(Session& session, const std::string& name) {
  auto& display = session.machine.display;
  auto& files = session.machine.files;
  for (;;) {
    const std::string match =
        askLine(session, "Enter string to match or press ENTER to see whole file:", AnswerRule::FreeText);
    platform::setColours(display, kYellow, session.shell.screen.borderColour);
    platform::newLine(session.machine.display);
    if (files.atEnd(kFile)) {
      printLine(display, "File empty");
      return TypingOutcome::AskNameAgain;
    }
    const PassResult pass = typeMatchingLines(session, match);
    if (pass.escaped) return TypingOutcome::Done;
    if (!pass.anyLine) {
      printLine(display, "File empty");
      return TypingOutcome::AskNameAgain;
    }
    if (pass.anyMatch) return TypingOutcome::Done;
    beep(session);
    printLine(display, "No match found");
    files.openFirstMatch(kFile, name);
  }
}

}  // namespace

TypeOutcome typeFile(Session& session) {
  for (;;) {
    const std::string name = askLine(session, "File Name (& Ext) to Type:", AnswerRule::FreeText);
    if (name.empty()) return TypeOutcome::Done;
    if (name.find('*') == std::string::npos && !probe(session, name, ProbeMode::Matching))
      return TypeOutcome::BackToUtilities;
    showTextScreen(session);
    TypingOutcome outcome = TypingOutcome::Done;
    runRoutine(session, name, [&] {
      session.machine.files.openFirstMatch(kFile, name);
      outcome = typeOpenFile(session, name);
    });
    if (outcome == TypingOutcome::Done) return TypeOutcome::Done;
  }
}

}  // namespace korvo::shell::detail
