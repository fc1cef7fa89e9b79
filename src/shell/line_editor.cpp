/*
 * Reads one typed line by turning each key into a change of a LineEdit and then redrawing the
 * line. The editing functions touch only that struct and report an outcome, while readLineAt does
 * the waiting, beeping and echoing. Throughout, the cursor stays between 0 and the text length,
 * and the text never grows past the capacity.
 */
#include "shell/line_editor.h"

#include <algorithm>

#include "common/text.h"
#include "shell/beep.h"
#include "shell/screens.h"

namespace korvo::shell {

namespace {

constexpr std::uint8_t kFirstPrintable = 32;
constexpr std::uint8_t kDelete = 127;

// Codes from 128 up count as printable too; only the control codes below 32 and 127 are ignored.
bool isPrintable(std::uint8_t code) { return code >= kFirstPrintable && code != kDelete; }

EditOutcome applyTypedKey(LineEdit& edit, std::uint8_t code) {
  switch (code) {
    case platform::chr::kEnter:
      return EditOutcome::Answered;
    case platform::chr::kEsc:
      if (edit.text.empty()) return EditOutcome::Answered;
      edit.text.clear();
      edit.cursor = 0;
      return EditOutcome::Editing;
    case platform::chr::kBackspace:
      // The cursor steps back first and then names the character to erase: "abc" with cursor 2
      // becomes "ac" with cursor 1.
      if (edit.cursor > 0) edit.text.erase(--edit.cursor, 1);
      return EditOutcome::Editing;
    default:
      break;
  }
  if (!isPrintable(code)) return EditOutcome::Editing;
  // The text is left as it was; this test comes after the editing keys, so those still work on a
  // full line.
  if (edit.text.size() >= edit.capacity) return EditOutcome::Full;
  edit.text.insert(edit.cursor++, 1, static_cast<char>(code));
  return EditOutcome::Editing;
}

EditOutcome applyExtendedKey(LineEdit& edit, std::uint8_t scan) {
  switch (scan) {
    case platform::scan::kLeft:
      if (edit.cursor > 0) --edit.cursor;
      break;
    case platform::scan::kRight:
      if (edit.cursor < edit.text.size()) ++edit.cursor;
      break;
    case platform::scan::kHome:
      edit.cursor = 0;
      break;
    case platform::scan::kEnd:
      edit.cursor = edit.text.size();
      break;
    case platform::scan::kDel:
      if (edit.cursor < edit.text.size()) edit.text.erase(edit.cursor, 1);
      break;
    default:
      break;
  }
  return EditOutcome::Editing;
}

// Prints the line over its whole width in the bank the processor reaches.
void printLine(platform::Display& display, int row, int column, const LineEdit& edit) {
  std::string shown = edit.text;
  // The padding blanks overwrite characters left on the screen when the text got shorter.
  shown.resize(edit.capacity, ' ');
  platform::locate(display, row, column);
  platform::printText(display, shown);
}

// Not inEveryBank: both banks only on the map screen and outside the size placement.
void echoLine(Session& session, int row, int column, const LineEdit& edit) {
  auto& display = session.machine.display;
  const auto& screen = session.shell.screen;
  const bool bothBanks = screen.screenMode == ScreenMode::MapScreen && secondBankPresent(session) &&
                         screen.sizeScreenActive == 0;
  if (bothBanks) {
    selectBankA(session);
    printLine(display, row, column, edit);
    selectBankB(session);
  }
  // Runs in both cases: as the second print after bank B was selected, or as the only one.
  printLine(display, row, column, edit);
  platform::locate(display, row, column + static_cast<int>(edit.cursor));
}

}  // namespace

EditOutcome applyEditKey(LineEdit& edit, platform::Key key) {
  // A first byte of 0 marks an extended key, whose scan code is in the last byte.
  if (key.first() == 0) return applyExtendedKey(edit, key.last());
  return applyTypedKey(edit, key.first());
}

std::string editedAnswer(const LineEdit& edit) { return common::withoutOuterBlanks(edit.text); }

std::string readLineAt(Session& session, int row, int column, int lastColumn) {
  LineEdit edit;
  // Both end columns count: columns 10 to 80 hold 71 characters. The minimum of 1 keeps a reversed
  // span from turning into a huge unsigned capacity.
  edit.capacity = static_cast<std::size_t>(std::max(1, lastColumn - column + 1));
  platform::locate(session.machine.display, row, column);
  for (;;) {
    const platform::Key key = platform::waitKey(session.machine.host);
    const EditOutcome outcome = applyEditKey(edit, key);
    if (outcome == EditOutcome::Answered) return editedAnswer(edit);
    if (outcome == EditOutcome::Full) beep(session);
    echoLine(session, row, column, edit);
  }
}

}  // namespace korvo::shell
