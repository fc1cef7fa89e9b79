// F6 "Label": names or data values at every region on the screen, or the
// comment dialogue.
#include <array>
#include <cstddef>
#include <string>

#include "map/comment_file.h"
#include "map/map_commands.h"
#include "map/region_labels.h"
#include "map/region_values.h"
#include "shell/beep.h"
#include "shell/cursor.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"
#include "shell/screens.h"

namespace korvo::map {

namespace {

enum class LabelChoice { Cancel, Names, Data, Comments };

LabelChoice askWhat(Session& session) {
  constexpr std::array<LabelChoice, 3> kChoices{LabelChoice::Names, LabelChoice::Data, LabelChoice::Comments};
  const int chosen = shell::askChoice(session, "Label with : Names, Data or Comments?", "NDC");
  if (chosen == shell::kNoChoice) return LabelChoice::Cancel;
  const LabelChoice choice = kChoices[static_cast<std::size_t>(chosen)];
  if (choice == LabelChoice::Data && !regionValuesLoaded(session)) {
    shell::requireData(session);
    return LabelChoice::Cancel;
  }
  return choice;
}

// The size index of an answer: 2 large, 1 medium, 0 small; -1 for another key.
// A wrong size key beeps and goes back to the first question, so the size
// question is no askChoice (which would ask for the size again).
int sizeOfAnswer(const std::string& answer) {
  if (answer == "L") return 2;
  if (answer == "M") return 1;
  if (answer == "S") return 0;
  return -1;
}


}  // namespace

void labelCommand(Session& session) {
  if (session.map.mapSet.mapFileCount == 0) return shell::requireMap(session);
  if (!shell::onMapScreen(session)) {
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
    if (labelAllRegions(session, currentLabelRun(session))) settings.labelsShown = settings.labelsOnScreen = true;
    shell::resetMapCursor(session);
    return;
  }
}

}  // namespace korvo::map
