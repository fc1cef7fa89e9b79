#include "program/quit_command.h"

#include "output/hatch_files.h"
#include "shell/beep.h"
#include "shell/errors.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"
#include "shell/screens.h"
#include "shell/workspace.h"
#include "thematic/range_file.h"

namespace korvo::program {

// The shell's services used here.
using shell::askChoice;
using shell::beep;
using shell::kSettingsFileName;
using shell::ProgramEnd;
using shell::runRoutine;
using shell::saveLegendTexts;
using shell::saveSettingsBlock;
using shell::showMapScreen;

namespace {

constexpr std::string_view kRangesFile = "Korvo.ran";
constexpr std::string_view kKeyFile = "Korvo.key";

bool confirmed(Session& session) {
  // The beep comes before every asking, the first one too.
  beep(session);
  auto& host = session.machine.host;
  host.quitQuestionShown(true);
  const bool yes = askChoice(session, "Quit Korvo : Yes or No?", "YN") == 0;
  host.quitQuestionShown(false);
  return yes;
}

}  // namespace

void quitCommand(Session& session) {
  if (!confirmed(session)) return;
  const bool shellFilesWritten = runRoutine(session, kSettingsFileName, [&] {
    saveSettingsBlock(session);
    saveLegendTexts(session);
  });
  if (!shellFilesWritten) return;
  // A failed save of the ranges or the key abandons only that save.
  thematic::saveRangesToGivenName(session, kRangesFile);
  output::saveClassKey(session, kKeyFile);
  showMapScreen(session);
  session.machine.files.closeAll();
  throw ProgramEnd{0};
}

}  // namespace korvo::program
