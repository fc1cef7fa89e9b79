#include "program/program.h"

#include "program/main_loop.h"
#include "program/startup.h"
#include "shell/errors.h"

namespace korvo::program {

// ProgramEnd is the one orderly way out (Quit, the fatal branch, no display
// adapter); a front end switching the machine off passes straight through.
int runProgram(Session& session) {
  try {
    startUp(session);
    runMainLoop(session);
  } catch (const shell::ProgramEnd& end) {
    session.machine.files.closeAll();
    return end.status;
  }
}

}  // namespace korvo::program
