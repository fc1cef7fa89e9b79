// Small routines built on the prompt: the overwrite check and the two
// messages that send the user to load a map or a data variable first.
#include "common/io_error.h"
#include "shell/beep.h"
#include "shell/errors.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"

namespace korvo::shell {

bool checkOverwrite(Session& session, std::string_view name) {
  const int errorCode = probeFile(session, name, ProbeMode::Silent);
  if (errorCode == common::kFileNotFound) return true;
  if (errorCode != 0) {
    beep(session);
    return false;
  }
  // The beep comes before every asking, the first one too.
  beep(session);
  return askChoice(session, "Overwrite : Yes or No?", "YN") == 0;
}

void requireMap(Session& session) {
  beep(session);
  askLine(session, "Press Enter, Read MAP FILE with F9");
}

void requireData(Session& session) {
  beep(session);
  askLine(session, "Press Enter, Read DATA VARIABLE with F5");
}

}  // namespace korvo::shell
