/*
 * Reads a format file and shows its numeric fields as a list to pick from. The instruction is
 * drawn first, then the file is read inside runRoutine, and the rows are drawn from the result.
 * The field kinds and the row-to-item table are moved into the session's variable record before
 * startVariableList is called, because the row count is taken from that record.
 */
#include "thematic/variable_list.h"

#include "shell/cursor.h"
#include "shell/errors.h"
#include "shell/screens.h"
#include "thematic/variable_files.h"

namespace korvo::thematic {

namespace {

constexpr int kFormatFile = 2;
constexpr int kFirstListScreenRow = 3;
constexpr std::string_view kInstruction =
    " Use cursor keys to select a variable, then press ENTER to load, or ESC to exit.";

// A blank and the item, on its own row: an item longer than the row is cut at
// the screen's edge rather than running on over the rows below.
void listRow(platform::Display& display, int row, const std::string& item) {
  std::string text = " " + item;
  text.resize(std::min<std::size_t>(text.size(), platform::kTextColumns));
  // List rows count from 0: the last of 23, row 22, lands on screen row 25.
  platform::pokeText(display, row + kFirstListScreenRow, 1, text, shell::kNormalAttribute);
}

}  // namespace

void showVariableList(Session& session) {
  auto& variable = session.thematic.variable;
  auto& display = session.machine.display;
  shell::showTextScreen(session);
  platform::pokeText(display, 1, 1, kInstruction, shell::kCurrentAttribute);
  display.cursorVisible = false;
  shell::setVariableListActive(session, true);
  auto& files = session.machine.files;
  // Assigned only once the file is read to its end: a failed open or read leaves it empty, not
  // half filled.
  FormatFields fields;
  shell::runRoutine(session, variable.formatFileName, [&] {
    files.close(kFormatFile);
    files.open(kFormatFile, variable.formatFileName, platform::FileMode::Input);
    fields = readFormatFields(files, kFormatFile);
  });
  files.close(kFormatFile);
  for (std::size_t row = 0; row < fields.listItems.size(); ++row) {
    // Rows skip the text fields: for the items A$, B, C the list is {1, 2}, so row 0 shows
    // names[1], which is B.
    listRow(display, static_cast<int>(row), fields.names[static_cast<std::size_t>(fields.listItems[row])]);
  }
  variable.textFields = std::move(fields.textFields);
  variable.listItems = std::move(fields.listItems);
  shell::enterScreenMode(session, shell::ScreenMode::VariableList);
  shell::startVariableList(session, static_cast<int>(variable.listItems.size()));
}

}  // namespace korvo::thematic
