/*
 * Runs the help question, which leads either to a numbered help screen or to the file utilities. A
 * help file that fails its probe brings the question back, while a shown screen or an unanswered
 * question ends the command.
 */
#include "shell/help_command.h"

#include "shell/beep.h"
#include "shell/errors.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"
#include "shell/screens.h"

namespace korvo::shell {

namespace {

enum class HelpOutcome { Done, BackToHelpQuestion };

HelpOutcome helpScreens(Session& session) {
  // The keys are listed in order, so the returned index is the digit itself.
  const int digit = askChoice(session, "Help Screen : 0,1,2,3,4,5,6,7,8,9?", "0123456789");
  if (digit == kNoChoice) return HelpOutcome::Done;
  return showHelpScreen(session, digit) ? HelpOutcome::Done : HelpOutcome::BackToHelpQuestion;
}

}  // namespace

bool showHelpScreen(Session& session, int digit) {
  const std::string name = "korvohp" + std::to_string(digit) + ".Men";
  if (!probe(session, name)) return false;
  showTextScreen(session);
  showScreenFile(session, name);
  session.machine.display.cursorVisible = false;
  return true;
}

void helpCommand(Session& session) {
  for (;;) {
    const int choice = askChoice(session, "Help : Screens or on Files?", "SF");
    if (choice == kNoChoice) return;
    if (choice == 1) return fileUtilities(session);
    if (helpScreens(session) == HelpOutcome::Done) return;
  }
}

}  // namespace korvo::shell
