#include "program/main_loop.h"

#include "shell/cursor.h"

namespace korvo::program {

// The shell's services used here.
using shell::drawMapCursor;
using shell::LoopKey;

LoopKey readLoopKey(Session& session) {
  const platform::Key key = platform::waitKey(session.machine.host);
  if (key.first() < 2) return LoopKey{0, key.last()};
  return LoopKey{key.first(), 0};
}

PassEnd handleLoopKey(Session& session, const LoopKey& key) {
  // Each key starts afresh: the files are seen as they are now.
  session.machine.files.forgetListings();
  for (const detail::LoopStep step : detail::loopSteps()) {
    if (const auto end = step(session, key)) return *end;
  }
  return PassEnd::EndOfPass;
}

void endOfPass(Session& session) {
  auto& loop = session.shell.loop;
  if (loop.cursorRedrawPending) drawMapCursor(session);
  loop.cursorRedrawPending = false;
}

void runMainLoop(Session& session) {
  for (;;) {
    const LoopKey key = readLoopKey(session);
    if (handleLoopKey(session, key) == PassEnd::EndOfPass) endOfPass(session);
  }
}

}  // namespace korvo::program
