#include "shell/help_command.h"

#include "shell/beep.h"
#include "shell/errors.h"
#include "shell/prompt.h"
#include "shell/screens.h"

namespace korvo::shell {

namespace {

enum class HelpOutcome { Done, BackToHelpQuestion };

HelpOutcome helpScreens(Session& session) {
  for (;;) {
    const std::string answer = askKey(session, "Help Screen : 0,1,2,3,4,5,6,7,8,9?");
    if (answer.empty()) return HelpOutcome::Done;
    if (answer[0] >= '0' && answer[0] <= '9') {
      return showHelpScreen(session, answer[0] - '0') ? HelpOutcome::Done : HelpOutcome::BackToHelpQuestion;
    }
    beep(session);
  }
}

}  // namespace

bool showHelpScreen(Session& session, int digit) {
  const std::string name = "korvohp" + std::to_string(digit) + ".Men";
  if (!probe(session, name)) return false;
  showTextScreen(session);
  session.shell.currentFileName = name;
  showScreenFile(session);
  session.machine.display.cursorVisible = false;
  return true;
}

void helpCommand(Session& session) {
  for (;;) {
    const std::string answer = askKey(session, "Help : Screens or on Files?");
    if (answer.empty()) return;
    if (answer == "S") {
      if (helpScreens(session) == HelpOutcome::Done) return;
      continue;
    }
    if (answer == "F") {
      fileUtilities(session);
      return;
    }
    beep(session);
  }
}

}  // namespace korvo::shell
