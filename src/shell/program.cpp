#include "shell/program.h"

#include "shell/errors.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "thematic/value_backup.h"

namespace korvo::shell {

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
  } catch (const ProgramEnd& end) {
    session.machine.files.closeAll();
    return end.status;
  }
}

}  // namespace korvo::shell
