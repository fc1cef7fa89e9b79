// Left and Right over the field menus: stepping a choice, a number or the
// text cursor of the field under the cursor.
#include <array>

#include "common/number_format.h"
#include "shell/cursor.h"
#include "shell/cursor_routines.h"
#include "shell/field_menu_table.h"
#include "shell/screens.h"

namespace korvo::shell::detail {
namespace {

constexpr std::string_view kNumberFieldFormat = "      ###        ";
constexpr int kNumberFieldColumn = 63;

int wrap(int value, int count) { return ((value % count) + count) % count; }

bool shown(Session& session, const MenuTable& menu, int field, int choice) {
  return entryShown(choiceEntry(session, menu, field, choice));
}

// The next choice in the direction; a field that skips absent choices passes
// over those its screen does not show (when it shows none, the plain step).
int nextChoice(Session& session, const MenuTable& menu, int field, int choice, int direction) {
  const MenuField& fieldInfo = menu.fields[static_cast<std::size_t>(field)];
  const int plain = wrap(choice + direction, fieldInfo.choices);
  if (!fieldInfo.skipsAbsentChoices) return plain;
  int next = plain;
  for (int tried = 0; tried < fieldInfo.choices; ++tried) {
    if (shown(session, menu, field, next)) return next;
    next = wrap(next + direction, fieldInfo.choices);
  }
  return plain;
}

void stepChoice(Session& session, const MenuTable& menu, int field, int direction) {
  const MenuField& fieldInfo = menu.fields[static_cast<std::size_t>(field)];
  std::int16_t& word = choiceWord(session, menu, field);
  paintChoice(session, menu, field, word, kNormalAttribute);
  // A word read from an old settings file may lie outside the field's choices.
  const int inRange = wrap(word, fieldInfo.choices);
  word = static_cast<std::int16_t>(nextChoice(session, menu, field, inRange, direction));
  // The colour name is printed over the choice's own cells: print it first, so
  // that the field under the cursor keeps its highlight.
  if (fieldInfo.afterChange) fieldInfo.afterChange(session, field);
  paintChoice(session, menu, field, word, kCurrentAttribute);
}

void stepNumber(Session& session, const MenuTable& menu, int field, int direction) {
  const MenuField& fieldInfo = menu.fields[static_cast<std::size_t>(field)];
  int value = fieldInfo.value(session) + direction;
  if (value < 1) value = fieldInfo.maximum;
  if (value > fieldInfo.maximum) value = 1;
  fieldInfo.setValue(session, value);
  if (fieldInfo.afterChange) fieldInfo.afterChange(session, field);
  platform::pokeText(session.machine.display, fieldInfo.row, kNumberFieldColumn,
                     common::fieldFormat(kNumberFieldFormat, value), kCurrentAttribute);
}

void moveTextCursor(platform::Display& display, int row, int firstColumn, int lastColumn, int direction) {
  int column = display.cursorColumn + direction;
  if (column > lastColumn) column = firstColumn;
  if (column < firstColumn) column = lastColumn;
  showTextCursor(display, row, column);
}

void stepText(Session& session, const MenuTable& menu, int field, int direction) {
  const MenuField& fieldInfo = menu.fields[static_cast<std::size_t>(field)];
  moveTextCursor(session.machine.display, fieldInfo.row, fieldInfo.firstColumn, fieldInfo.lastColumn, direction);
}

using FieldStep = void (*)(Session&, const MenuTable&, int, int);
// Indexed by FieldKind: Choice, Number, Text.
constexpr std::array<FieldStep, 3> kFieldSteps{stepChoice, stepNumber, stepText};

void stepCurrentField(Session& session, int direction) {
  const ScreenMode mode = session.shell.screen.screenMode;
  const MenuTable* menu = menuTableFor(mode);
  const int* field = currentField(session, mode);
  if (menu == nullptr || field == nullptr || *field < 0 || *field >= menu->choices.fields) return;
  const FieldKind kind = menu->fields[static_cast<std::size_t>(*field)].kind;
  if (kind != FieldKind::Text) hideTextCursor(session);
  kFieldSteps[static_cast<std::size_t>(kind)](session, *menu, *field, direction);
}

void stepInRangeValue(Session& session, int direction) {
  const TextSpan span = rangeValueField(session, session.shell.menus.rangeValueRow);
  moveTextCursor(session.machine.display, span.row, span.firstColumn, span.lastColumn, direction);
}

}  // namespace

void fieldMenuLeft(Session& session) { stepCurrentField(session, -1); }
void fieldMenuRight(Session& session) { stepCurrentField(session, 1); }
void rangeValuesLeft(Session& session) { stepInRangeValue(session, -1); }
void rangeValuesRight(Session& session) { stepInRangeValue(session, 1); }

}  // namespace korvo::shell::detail
