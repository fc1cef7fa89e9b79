#pragma once
// The start-up, in its order: display check, graphics kit, defaults, the
// second graphics bank, the workspace files and supplied tables, the title
// screen and help screen 1.
#include "session/session.h"

namespace korvo::program {

void startUp(Session& session);

// Fills in the hooks through which the shell services reach the subsystems
// above them (ServiceHooks). The start-up runs it first.
void installServiceHooks(Session& session);

}  // namespace korvo::program
