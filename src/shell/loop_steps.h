#pragma once
// The steps of a main-loop pass, in the order the pass tries them. Each step
// returns a PassEnd when it has finished the key, nothing to pass it on.
#include <optional>

#include "shell/main_loop.h"

namespace korvo::shell::detail {

using StepResult = std::optional<PassEnd>;

// The steps that handle typed text on the menu and statistics screens.
StepResult fieldErasing(Session& session);
StepResult rangeValueTyping(Session& session);
StepResult optionsNextField(Session& session);
StepResult optionsTextTyping(Session& session);

// The steps of the map screen only.
StepResult labelTyping(Session& session);
StepResult labelSizeKeys(Session& session);
StepResult diagonalKeys(Session& session);
StepResult regionMarkToggle(Session& session);

// Shared key tests.
inline bool isTyped(const Session& session, int code) { return session.shell.keys.keyChar == code; }
inline bool isExtended(const Session& session, int scan) {
  return session.shell.keys.keyChar == 0 && session.shell.keys.keyScan == scan;
}
inline bool onMap(const Session& session) { return session.shell.screen.screenMode == ScreenMode::MapScreen; }

}  // namespace korvo::shell::detail
