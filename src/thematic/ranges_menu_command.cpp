/*
 * Asks which range command is wanted and lets askMenuChoice pick the function by its letter. Text
 * asks a second question, while Load and Save first ask for a base name and then hand over to the
 * range file functions.
 */
#include "thematic/ranges_menu_command.h"

#include "shell/menu_question.h"
#include "shell/prompt.h"
#include "thematic/assign_command.h"
#include "thematic/range_file.h"
#include "thematic/range_texts.h"

namespace korvo::thematic {

namespace {

// Only the switch changes; the typed texts stay and reappear when the editor is opened again.
void rangeTextsOff(Session& session) { session.thematic.rangeTextsOn = false; }

void textCommand(Session& session) {
  constexpr std::array<shell::MenuChoice, 2> kTextChoices{{{'A', openRangeTextEditor}, {'N', rangeTextsOff}}};
  shell::askMenuChoice(session, "Text : Assign or restore to Numeric?", kTextChoices);
}

void loadCommand(Session& session) {
  const std::string base = shell::askLine(session, "Load Data Ranges from : ");
  // Leaves before loadRangesFromGivenName, which would already set the range method to the user's.
  if (base.empty()) return;
  loadRangesFromGivenName(session, base);
}

void saveCommand(Session& session) {
  const std::string base = shell::askLine(session, "Save Data Ranges to : ");
  if (base.empty()) return;
  const std::string name = base + ".ran";
  // Asked here because the save itself overwrites without a question.
  if (!shell::checkOverwrite(session, name)) return;
  saveRangesToGivenName(session, name);
}

constexpr std::array<shell::MenuChoice, 4> kRangeChoices{
    {{'A', assignCommand}, {'T', textCommand}, {'L', loadCommand}, {'S', saveCommand}}};

}  // namespace

void rangesMenuCommand(Session& session) { shell::askMenuChoice(session, "Ranges : Assign, Text, Load or Save?", kRangeChoices); }

}  // namespace korvo::thematic
