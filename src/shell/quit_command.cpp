/*
 * Ends the program once the user confirms. The settings and legend texts are written first and act
 * as a gate: unless both saves finish, the program goes on running. The ranges and the class key
 * follow, then the map screen is shown, the files are closed and ProgramEnd unwinds the main loop
 * to runProgram, which returns its status.
 */
#include "shell/quit_command.h"

#include "output/hatch_files.h"
#include "shell/beep.h"
#include "shell/errors.h"
#include "shell/prompt.h"
#include "shell/screens.h"
#include "shell/workspace.h"
#include "thematic/range_file.h"

namespace korvo::shell {

namespace {

constexpr std::string_view kRangesFile = "Korvo.ran";
constexpr std::string_view kKeyFile = "Korvo.key";

bool confirmed(Session& session) {
  for (;;) {
    beep(session);
    const std::string answer = askKey(session, "Quit Korvo : Yes or No?");
    if (answer.empty() || answer == "N") return false;
    if (answer == "Y") return true;
  }
}

}  // namespace

void quitCommand(Session& session) {
  if (!confirmed(session)) return;
  // Set only after both saves, so it stays false when either one breaks off the routine.
  bool shellFilesWritten = false;
  runRoutine(session, [&] {
    saveSettingsBlock(session);
    saveLegendTexts(session);
    shellFilesWritten = true;
  });
  if (!shellFilesWritten) return;
  // A failed save of the ranges or the key abandons only that save.
  session.shell.currentFileName = std::string(kRangesFile);
  thematic::saveRangesToGivenName(session);
  session.shell.currentFileName = std::string(kKeyFile);
  output::saveClassKey(session, kKeyFile);
  showMapScreen(session);
  session.machine.files.closeAll();
  throw ProgramEnd{0};
}

}  // namespace korvo::shell
