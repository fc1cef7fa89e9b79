// The steps of a pass that take typed characters: the range-value fields of
// the statistics screen, the text fields of the Options screen, and the keys
// that only the map screen knows.
#include <algorithm>
#include <array>
#include <string_view>

#include "map/label_typing.h"
#include "program/loop_steps.h"
#include "shell/beep.h"
#include "shell/cursor.h"
#include "shell/field_menu_table.h"
#include "shell/screens.h"

namespace korvo::program::detail {

// The shell's services used here.
using shell::detail::MenuField;
using shell::detail::menuTableFor;
using shell::detail::rangeValueField;
using shell::detail::TextSpan;
using shell::setLabelSize;
using shell::toggleRegionMark;

namespace {

namespace scan = platform::scan;

constexpr int kLastColumn = platform::kTextColumns;
constexpr int kLastRangeLimitColumn = 21;  // bottom field of the last range: columns 12 to 21
constexpr int kRangeTopLimitColumn = 34;   // top fields: columns 25 to 34
constexpr std::string_view kNumberCharacters = "0123456789.eE-+ ";
constexpr int kSubtitleField = 9;
constexpr std::array kOptionsTextFields{6, 8, 9, 10};
constexpr int kLabelSizes = 3;

// Only printable characters go into the Options text fields: the fields are
// read back from screen memory into the titles and the legend heading, which
// end up in "Korvo.txt" and in the plotter's label lines, where a control
// character would break the line. Extended keys print nothing there.
bool typedPrintable(const LoopKey& key) { return key.typed >= ' '; }

char typedCharacter(const LoopKey& key) { return static_cast<char>(key.typed); }

// Prints the character in the input colour at (row, column) and puts the cursor after it.
void echoAt(platform::Display& display, int row, int column, char c) {
  platform::pokeText(display, row, column, std::string_view(&c, 1), kCurrentAttribute);
  platform::locate(display, row, std::min(column + 1, kLastColumn));
}

void echoAtCursor(platform::Display& display, char c) {
  echoAt(display, display.cursorRow, display.cursorColumn, c);
}

bool onOptionsGroupB(const Session& session) { return session.shell.screen.screenMode == ScreenMode::PlotOptionsB; }

// The field typed into at the cursor: a range value, or a text field of the
// Options screen.
std::optional<TextSpan> typedFieldAtCursor(Session& session) {
  const ScreenMode mode = session.shell.screen.screenMode;
  if (mode == ScreenMode::RangeValues) return rangeValueField(session, session.shell.menus.rangeValueRow);
  if (mode != ScreenMode::PlotOptionsB) return std::nullopt;
  const int field = session.shell.menus.plotOptionsField;
  if (std::find(kOptionsTextFields.begin(), kOptionsTextFields.end(), field) == kOptionsTextFields.end()) {
    return std::nullopt;
  }
  const MenuField& info = menuTableFor(mode)->fields[static_cast<std::size_t>(field)];
  return TextSpan{info.row, info.firstColumn, info.lastColumn};
}

void blankAt(platform::Display& display, int row, int column) {
  platform::pokeText(display, row, column, " ", kCurrentAttribute);
}

}  // namespace

// Del blanks the character under the cursor; Backspace blanks the one before
// it and steps back, except at the field's first column, where it beeps.
// Elsewhere Backspace is a step left (editingCursorKeys).
StepResult fieldErasing(Session& session, const LoopKey& key) {
  const bool del = key.isExtended(scan::kDel);
  if (!del && !key.isTyped(platform::chr::kBackspace)) return std::nullopt;
  const auto span = typedFieldAtCursor(session);
  auto& display = session.machine.display;
  // After the last column's character the cursor may stand just past the field.
  if (!span || display.cursorRow != span->row || display.cursorColumn < span->firstColumn ||
      display.cursorColumn > span->lastColumn + (del ? 0 : 1)) {
    return std::nullopt;
  }
  const int row = display.cursorRow;
  const int column = display.cursorColumn;
  if (del) {
    blankAt(display, row, column);
  } else if (column == span->firstColumn) {
    beep(session);
  } else {
    blankAt(display, row, column - 1);
    platform::locate(display, row, column - 1);
  }
  return PassEnd::EndOfPass;
}

StepResult rangeValueTyping(Session& session, const LoopKey& key) {
  if (session.shell.screen.screenMode != ScreenMode::RangeValues || key.typed == 0) {
    return std::nullopt;
  }
  const char c = typedCharacter(key);
  if (kNumberCharacters.find(c) == std::string_view::npos) {
    beep(session);
    return PassEnd::EndOfPass;
  }
  const bool lastRangeField = session.shell.menus.rangeValueRow == session.thematic.ranges.rangeCount;
  const int limit = lastRangeField ? kLastRangeLimitColumn : kRangeTopLimitColumn;
  auto& display = session.machine.display;
  if (display.cursorColumn >= limit) {
    beep(session);
    platform::pokeText(display, display.cursorRow, limit, std::string_view(&c, 1), kCurrentAttribute);
    platform::locate(display, display.cursorRow, limit);
  } else {
    echoAtCursor(display, c);
  }
  return PassEnd::EndOfPass;
}

// A subtitle typed past the end of its first row goes on in the second.
StepResult optionsNextField(Session& session, const LoopKey& key) {
  if (!typedPrintable(key) || !onOptionsGroupB(session)) return std::nullopt;
  if (session.machine.display.cursorColumn != kLastColumn ||
      session.shell.menus.plotOptionsField != kSubtitleField) {
    return std::nullopt;
  }
  cursorDown(session);
  echoAtCursor(session.machine.display, typedCharacter(key));
  return PassEnd::EndOfPass;
}

StepResult optionsTextTyping(Session& session, const LoopKey& key) {
  if (!typedPrintable(key) || !onOptionsGroupB(session)) return std::nullopt;
  const int field = session.shell.menus.plotOptionsField;
  if (std::find(kOptionsTextFields.begin(), kOptionsTextFields.end(), field) == kOptionsTextFields.end()) {
    return std::nullopt;
  }
  auto& display = session.machine.display;
  if (display.cursorColumn == kLastColumn) {
    beep(session);
    echoAt(display, display.cursorRow, kLastColumn - 1, typedCharacter(key));
    platform::locate(display, display.cursorRow, kLastColumn - 1);
  } else {
    echoAtCursor(display, typedCharacter(key));
  }
  return PassEnd::EndOfPass;
}

// A typed character or Del in LabelTyping is label text at the label cursor.
StepResult labelTyping(Session& session, const LoopKey& key) {
  if (session.shell.cursor.subMode != MapCursorSubMode::LabelTyping) return std::nullopt;
  if (!typedPrintable(key) && !key.isExtended(scan::kDel)) return std::nullopt;
  map::typeLabelCharacter(session, key.typed);
  return PassEnd::EndOfPass;
}

StepResult labelSizeKeys(Session& session, const LoopKey& key) {
  auto& index = session.shell.cursor.labelSizeIndex;
  if (key.isExtended(scan::kCtrlHome)) index = (index + 1) % kLabelSizes;
  else if (key.isExtended(scan::kCtrlEnd)) index = (index + 2) % kLabelSizes;
  else return std::nullopt;
  setLabelSize(session);
  return PassEnd::EndOfPass;
}

struct DiagonalKey {
  std::uint8_t scan;
  CursorMove vertical;
  CursorMove horizontal;
};
constexpr std::array kDiagonalKeys{
    DiagonalKey{scan::kHome, cursorUp, cursorLeft},
    DiagonalKey{scan::kPgUp, cursorUp, cursorRight},
    DiagonalKey{scan::kEnd, cursorDown, cursorLeft},
    DiagonalKey{scan::kPgDn, cursorDown, cursorRight},
};

StepResult diagonalKeys(Session& session, const LoopKey& key) {
  for (const auto& diagonal : kDiagonalKeys) {
    if (!key.isExtended(diagonal.scan)) continue;
    diagonal.vertical(session, CursorStep::Plain);
    diagonal.horizontal(session, CursorStep::Plain);
    return PassEnd::EndOfPass;
  }
  return std::nullopt;
}

// Del in RegionMarking switches the mark (selection flag) of the cursor's region.
StepResult regionMarkToggle(Session& session, const LoopKey& key) {
  if (session.shell.cursor.subMode != MapCursorSubMode::RegionMarking || !key.isExtended(scan::kDel)) {
    return std::nullopt;
  }
  toggleRegionMark(session);
  return PassEnd::EndOfPass;
}

}  // namespace korvo::program::detail
