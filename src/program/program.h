#pragma once
// The whole program over a machine: start-up, then the main key loop until
// Quit or the fatal branch. Returns the exit status.
#include "session/session.h"

namespace korvo::program {

int runProgram(Session& session);

}  // namespace korvo::program
