#include "program/program.h"

#include "program/main_loop.h"
#include "program/startup.h"
#include "shell/errors.h"
#include "thematic/value_backup.h"

namespace korvo::program {

// ProgramEnd is the one orderly way out (Quit, the fatal branch, no display
// adapter); a front end switching the machine off passes straight through.
int runProgram(Session& session) {
  // The values' backup file is a scratch file of this run: it goes however
  // the program ends (switched off too).
  struct BackupFileRemoval {
    Session& session;
    ~BackupFileRemoval() { thematic::removeBackupFile(session); }
  } removal{session};
  try {
    startUp(session);
    runMainLoop(session);
  } catch (const shell::ProgramEnd& end) {
    session.machine.files.closeAll();
    return end.status;
  }
}

}  // namespace korvo::program
