#pragma once
// What the field menus are made of: per menu screen its choice table in the
// layout tables, its settings words and the kind of each field. Only the
// cursor files use it.
#include <array>
#include <cstdint>

#include "session/session.h"

namespace korvo::shell::detail {

enum class FieldKind { Choice, Number, Text };

struct MenuField {
  FieldKind kind = FieldKind::Choice;
  int choices = 0;  // choice fields: how many choices the field steps through
  // PlotOptionsA fields 9 and 10: a choice the screen does not show (first
  // offset 0 in its entry) is skipped.
  bool skipsAbsentChoices = false;
  int row = 0;                      // number and text fields: screen row
  int firstColumn = 0;              // text fields: the columns the text cursor wraps between
  int lastColumn = 0;
  int (*value)(Session&) = nullptr;           // number fields
  void (*setValue)(Session&, int) = nullptr;
  int maximum = 0;                             // number fields: 1..maximum
  // After a choice or number changed (colour name, range-value fields).
  void (*afterChange)(Session&, int field) = nullptr;
};

inline constexpr int kMaxMenuFields = 11;

struct MenuTable {
  ScreenMode mode;
  // Where the menu's choice table lies in the layout tables, its fields with a
  // choice painted (RangeMenu: 6) and its entries per field.
  layout::ChoiceTable choices;
  int firstSettingsWord;  // the word of field 0
  std::array<MenuField, kMaxMenuFields> fields;
};

// The menu table of a field-menu mode, or nullptr (RangeValues, the range-value
// fields, has no choices of its own).
const MenuTable* menuTableFor(ScreenMode mode);
const MenuTable& rangeMenuTable();

struct ChoiceEntry {
  int first = 0;  // offsets of the attribute bytes of the choice's first and last cell
  int last = 0;
};
ChoiceEntry choiceEntry(const Session& session, const MenuTable& menu, int field, int choice);
// A choice is on the screen when its entry names attribute bytes of the text
// screen (a first offset of 0 marks a choice the screen does not show).
bool entryShown(const ChoiceEntry& entry);

// The current choice word of a field.
std::int16_t& choiceWord(Session& session, const MenuTable& menu, int field);
// The current field (or row) index of a menu mode, or nullptr for a mode without one.
int* currentField(Session& session, ScreenMode mode);

// Paints one choice of a field; choices the table does not place are left alone.
void paintChoice(Session& session, const MenuTable& menu, int field, int choice, std::uint8_t attribute);
// PlotOptionsA fields 0 to 8: the chosen colour's name at row 2*field + 4, column 19.
void printColourName(Session& session, int field);

// Text cursor: placed and shown, or hidden.
void showTextCursor(platform::Display& display, int row, int column);
void hideTextCursor(Session& session);

// Range-value field p (0..rangeCount) of the statistics screen: the top of
// range p at row p + 4, columns 25 to 34, or for p = rangeCount the bottom of
// the last range at row rangeCount + 3, columns 12 to 21.
struct TextSpan {
  int row;
  int firstColumn;
  int lastColumn;
};
TextSpan rangeValueField(const Session& session, int field);

}  // namespace korvo::shell::detail
