// korvo in a web page: the page (web_page.js) has laid out the supplied files
// under /korvo and the workspace, kept in the browser's storage, under
// /workspace before the program starts; the program runs until Quit, and the
// page then stores what it saved and says that it has ended.
#include <emscripten.h>

#include <string>

#include "platform/fonts.h"
#include "platform/machine.h"
#include "program/program.h"
#include "session/session.h"
#include "page_fonts.h"
#include "web_host.h"

namespace {

constexpr const char* kWorkspace = "/workspace";
constexpr const char* kSuppliedFiles = "/korvo/data";

EM_JS(void, korvo_program_ended, (int status, const char* problem), {
  Module.korvoPage.programEnded(status, UTF8ToString(problem));
});

// The ports COM1, COM2, LPT1 and LPT2 keep their host paths (/dev/ttyS0 and
// the others): nothing stands there in the page, so a plot or a dump sent to
// one gets the program's "Plotter not available!".
int runProgram() {
  korvo::web::WebHost host;
  korvo::platform::FileSystemOptions files;
  files.workingDir = kWorkspace;
  files.dataDir = kSuppliedFiles;
  korvo::platform::Machine machine(host, files);
  machine.files.removeStaleTemporaries();
  std::string problem;
  if (!korvo::platform::loadFonts(machine.display.fonts, korvo::web::pageFonts(), problem)) {
    korvo_program_ended(2, problem.c_str());
    return 2;
  }
  host.attachDisplay(machine.display);
  korvo::Session session(machine);
  int status = 0;
  try {
    status = korvo::program::runProgram(session);
  } catch (const korvo::platform::SwitchedOff&) {
    status = 0;
  }
  korvo_program_ended(status, "");
  return status;
}

}  // namespace

int main() {
  try {
    return runProgram();
  } catch (const std::exception& error) {
    korvo_program_ended(2, error.what());
    return 2;
  }
}
