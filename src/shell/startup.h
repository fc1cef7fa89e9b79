#pragma once
// The start-up, in its order: display check, graphics kit, defaults, the
// second graphics bank, the workspace files and supplied tables, the title
// screen and help screen 1.
#include "session/session.h"

namespace korvo::shell {

void startUp(Session& session);

// Sets the program-wide constants (the circle tables among them).
void setConstants(Constants& constants);

}  // namespace korvo::shell
