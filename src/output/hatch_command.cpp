// F8 "Hatch": draw the legend, assign patterns on the chart, load or save the class key.
#include <string>

#include "output/hatch_files.h"
#include "output/legend.h"
#include "output/output_commands.h"
#include "output/pattern_editor.h"
#include "shell/beep.h"
#include "shell/errors.h"
#include "shell/prompt.h"

namespace korvo::output {

namespace {

constexpr const char* kKeyExtension = ".key";

void loadCommand(Session& session) {
  for (;;) {
    const std::string answer = shell::askLine(session, "Load Hatch Patterns from : ");
    if (answer.empty()) return;
    const std::string name = answer + kKeyExtension;
    if (!shell::probe(session, name)) continue;
    session.shell.workspace.keyFileName = name;
    loadClassKey(session, name);
    return;
  }
}

void saveCommand(Session& session) {
  const std::string answer = shell::askLine(session, "Save Hatch Patterns to : ");
  if (answer.empty()) return;
  const std::string name = answer + kKeyExtension;
  session.shell.currentFileName = name;
  if (!shell::checkOverwrite(session)) return;
  saveClassKey(session, name);
}

}  // namespace

void hatchCommand(Session& session) {
  for (;;) {
    const std::string answer = shell::askKey(session, "Hatch : Draw, Assign, Load or Save?");
    if (answer.empty()) return;
    switch (answer[0]) {
      case 'D': return drawLegendAndTitles(session);
      case 'A': return patternEditor(session);
      case 'L': return loadCommand(session);
      case 'S': return saveCommand(session);
      default: shell::beep(session);
    }
  }
}

}  // namespace korvo::output
