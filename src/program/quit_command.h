#pragma once
// F10: asks, writes the four workspace files and ends the program.
#include "session/session.h"

namespace korvo::program {

// Returns only when the user does not confirm, or when writing "korvobin.win"
// or "Korvo.txt" failed; otherwise ends the program with ProgramEnd{0}.
void quitCommand(Session& session);

}  // namespace korvo::program
