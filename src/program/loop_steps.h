#pragma once
// The steps of a main-loop pass, in the order the pass tries them. Each step
// returns a PassEnd when it has finished the key, nothing to pass it on.
#include <optional>

#include "program/main_loop.h"
#include "shell/beep.h"
#include "shell/cursor.h"
#include "shell/screens.h"

namespace korvo::program::detail {

using StepResult = std::optional<PassEnd>;

// The shell's services every step file uses.
using shell::beep;
using shell::cursorDown;
using shell::cursorLeft;
using shell::CursorMove;
using shell::cursorRight;
using shell::CursorStep;
using shell::cursorUp;
using shell::kCurrentAttribute;
using shell::LoopKey;
using shell::MapCursorSubMode;
using shell::onMapScreen;
using shell::ScreenMode;

// The steps that handle typed text on the menu and statistics screens.
StepResult fieldErasing(Session& session, const LoopKey& key);
StepResult rangeValueTyping(Session& session, const LoopKey& key);
StepResult optionsNextField(Session& session, const LoopKey& key);
StepResult optionsTextTyping(Session& session, const LoopKey& key);

// The steps of the map screen only.
StepResult labelTyping(Session& session, const LoopKey& key);
StepResult labelSizeKeys(Session& session, const LoopKey& key);
StepResult diagonalKeys(Session& session, const LoopKey& key);
StepResult regionMarkToggle(Session& session, const LoopKey& key);


}  // namespace korvo::program::detail
