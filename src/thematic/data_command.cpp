#include "thematic/data_command.h"

#include "shell/errors.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"
#include "thematic/ranges_menu_command.h"
#include "thematic/variable_list.h"

namespace korvo::thematic {

namespace {

// "Load Data and Format from : ": a base name; both files must be there.
void loadFile(Session& session) {
  auto& variable = session.thematic.variable;
  for (;;) {
    const std::string base = shell::askLine(session, "Load Data and Format from : ");
    if (base.empty()) return;
    const std::string dataName = base + ".Dat";
    const std::string formatName = base + ".Fmt";
    if (!shell::probe(session, dataName) || !shell::probe(session, formatName)) continue;
    variable.dataFileName = dataName;
    variable.formatFileName = formatName;
    break;
  }
  showVariableList(session);
}

// The list of the last format file again; the last data file stays in use.
void chooseVariable(Session& session) {
  if (!shell::probe(session, session.thematic.variable.formatFileName)) return;
  showVariableList(session);
}

constexpr std::array<shell::MenuChoice, 3> kDataChoices{{{'F', loadFile}, {'V', chooseVariable}, {'R', rangesMenuCommand}}};

}  // namespace

void dataCommand(Session& session) {
  if (session.map.mapSet.mapFileCount == 0) {
    shell::requireMap(session);
    return;
  }
  shell::askMenuChoice(session, "Data : File, Variable or Ranges?", kDataChoices);
}

}  // namespace korvo::thematic
