// Small routines built on the prompt: the overwrite check and the two
// messages that send the user to load a map or a data variable first.
#include "common/io_error.h"
#include "shell/beep.h"
#include "shell/errors.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"

namespace korvo::shell {

bool checkOverwrite(Session& session) {
  auto& prompt = session.shell.prompt;
  prompt.okToWrite = 0;
  const std::string name = session.shell.currentFileName;
  probeSilently(session, name);
  const int errorCode = session.shell.errors.errorCode;
  if (errorCode == common::kFileNotFound) {
    session.shell.currentFileName = name;
    prompt.okToWrite = 1;
    return true;
  }
  if (errorCode != 0) {
    beep(session);
    return false;
  }
  // The beep comes before every asking, the first one too.
  beep(session);
  if (askChoice(session, "Overwrite : Yes or No?", "YN") != 0) return false;
  session.shell.currentFileName = name;
  prompt.okToWrite = 1;
  return true;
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
