// F8 "Hatch": draw the legend, assign patterns on the chart, load or save the class key.
#include <array>
#include <string>

#include "output/hatch_files.h"
#include "output/legend.h"
#include "output/output_commands.h"
#include "output/pattern_editor.h"
#include "shell/errors.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"
#include "shell/workspace.h"

namespace korvo::output {

namespace {

constexpr const char* kKeyExtension = ".key";

// Asks again while the probe fails; an empty answer leaves the present key as it is.
void loadCommand(Session& session) {
  for (;;) {
    const std::string answer = shell::askLine(session, "Load Hatch Patterns from : ");
    if (answer.empty()) return;
    const std::string name = answer + kKeyExtension;
    if (!shell::probe(session, name)) continue;
    // The name is set before the read, so a read that fails midway does not keep it from being
    // set.
    shell::setKeyFileName(session, name);
    loadClassKey(session, name);
    return;
  }
}

void saveCommand(Session& session) {
  const std::string answer = shell::askLine(session, "Save Hatch Patterns to : ");
  if (answer.empty()) return;
  const std::string name = answer + kKeyExtension;
  // Without consent to overwrite, the save ends here and the file is not opened for output.
  if (!shell::checkOverwrite(session, name)) return;
  saveClassKey(session, name);
}

// Each key stands beside its own routine, so the entries may be reordered freely, but the letters
// must go on matching the words of the question in hatchCommand.
constexpr std::array<shell::MenuChoice, 4> kHatchChoices{
    {{'D', drawLegendAndTitles}, {'A', patternEditor}, {'L', loadCommand}, {'S', saveCommand}}};

}  // namespace

void hatchCommand(Session& session) { shell::askMenuChoice(session, "Hatch : Draw, Assign, Load or Save?", kHatchChoices); }

}  // namespace korvo::output
