#include "shell/main_loop.h"

#include "shell/cursor.h"

namespace korvo::shell {

void readLoopKey(Session& session) {
  auto& keys = session.shell.keys;
  keys.keyChar = 0;
  const platform::Key key = platform::waitKey(session.machine.host);
  if (key.first() < 2) {
    keys.keyScan = key.last();
    keys.keyText.clear();
    keys.keyChar = 0;
    return;
  }
  keys.keyChar = key.first();
  keys.keyText = std::string(1, static_cast<char>(key.first()));
}

PassEnd handleLoopKey(Session& session) {
  // Each key starts afresh: the files are seen as they are now.
  session.machine.files.forgetListings();
  // Num Lock stays off on this keyboard: keypad keys always arrive as cursor keys.
  session.shell.keys.bigStep = 0;
  for (const detail::LoopStep step : detail::loopSteps()) {
    if (const auto end = step(session)) return *end;
  }
  return PassEnd::EndOfPass;
}

void endOfPass(Session& session) {
  auto& keys = session.shell.keys;
  keys.keyScan = 0;
  if (keys.cursorRedrawPending) drawMapCursor(session);
  keys.cursorRedrawPending = false;
}

void runMainLoop(Session& session) {
  for (;;) {
    readLoopKey(session);
    if (handleLoopKey(session) == PassEnd::EndOfPass) endOfPass(session);
  }
}

}  // namespace korvo::shell
