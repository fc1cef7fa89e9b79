// F6 "Label": names or data values at every region on the screen, or the
// comment dialogue.
#include <string>

#include "map/comment_file.h"
#include "map/map_commands.h"
#include "map/region_labels.h"
#include "map/region_values.h"
#include "shell/beep.h"
#include "shell/cursor.h"
#include "shell/prompt.h"

namespace korvo::map {

namespace {

enum class LabelChoice { Cancel, Names, Data, Comments };

LabelChoice askWhat(Session& session) {
  for (;;) {
    const std::string answer = shell::askKey(session, "Label with : Names, Data or Comments?");
    if (answer.empty()) return LabelChoice::Cancel;
    if (answer == "N") return LabelChoice::Names;
    if (answer == "C") return LabelChoice::Comments;
    if (answer == "D") {
      if (regionValuesLoaded(session)) return LabelChoice::Data;
      shell::requireData(session);
      return LabelChoice::Cancel;
    }
    shell::beep(session);
  }
}

// The size index of an answer: 2 large, 1 medium, 0 small; -1 for another key.
int sizeOfAnswer(const std::string& answer) {
  if (answer == "L") return 2;
  if (answer == "M") return 1;
  if (answer == "S") return 0;
  return -1;
}

bool onMapScreen(const Session& session) { return session.shell.screen.screenMode == shell::ScreenMode::MapScreen; }

}  // namespace

void labelCommand(Session& session) {
  if (session.map.mapSet.mapFileCount == 0) return shell::requireMap(session);
  if (!onMapScreen(session)) {
    shell::beep(session);
    shell::askLine(session, "You cannot Label a Menu. Press Enter");
    return;
  }
  for (;;) {
    const LabelChoice choice = askWhat(session);
    if (choice == LabelChoice::Cancel) return;
    if (choice == LabelChoice::Comments) {
      commentDialogue(session);
      return;
    }
    const std::string answer = shell::askKey(session, "Label : Large, Medium or Small?");
    if (answer.empty()) return;
    const int sizeIndex = sizeOfAnswer(answer);
    if (sizeIndex < 0) {
      shell::beep(session);
      continue;
    }
    LabelSettings& settings = session.map.labels;
    settings.kind = choice == LabelChoice::Data ? 1 : 0;
    settings.sizeIndex = sizeIndex;
    shell::hideMapCursor(session);
    if (labelAllRegions(session, currentLabelRun(session))) settings.labelsShown = true;
    shell::resetMapCursor(session);
    return;
  }
}

}  // namespace korvo::map
