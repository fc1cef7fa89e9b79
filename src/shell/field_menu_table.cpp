/*
 * Describes the four field menus as constant tables and turns a field and choice into a stretch of
 * attribute bytes on the screen. Callers get a table from menuTableFor, read the chosen value
 * through choiceWord and hand both to paintChoice, which looks up the layout entry and colours it
 * if it is shown. The settings block holds the choices, and the session's menu indexes hold the
 * cursor's field, so painting and stepping work on the same state. The tables also carry the
 * callbacks that refresh whatever depends on a changed field.
 */
#include "shell/field_menu_table.h"

#include "platform/display.h"
#include "shell/colour_names.h"
#include "shell/screens.h"
#include "shell/settings_words.h"

namespace korvo::shell::detail {
namespace {

constexpr int kBytesPerEntry = layout::kChoiceEntryBytes;

int legendBarRows(Session& session) { return session.shell.workspace.legendBarRows; }
void setLegendBarRows(Session& session, int rows) { session.shell.workspace.legendBarRows = rows; }
int rangeCount(Session& session) { return session.thematic.ranges.rangeCount; }
void setRangeCount(Session& session, int count) { thematic::setRangeCount(session.thematic.ranges, count); }

void reprintColourName(Session& session, int field) { printColourName(session, field); }
// The range basis and the method decide which range-value fields are typed:
// only their colours follow, the bounds and counts shown stay.
void repaintRangeFields(Session& session, int) {
  // The hook may be unset, in which case nothing is recoloured.
  if (const auto recolour = session.shell.hooks.rangeEditingChanged) recolour(session);
}
// The count decides how many range-value fields there are.
void showRangeFieldsForCount(Session& session, int) {
  if (const auto show = session.shell.hooks.rangeFieldsChanged) show(session);
}

// The name printed beside a colour field is separate from its highlighted choice, so it needs its
// own refresh after a change.
constexpr MenuField colour() { return {.kind = FieldKind::Choice, .choices = 16, .afterChange = reprintColourName}; }
constexpr MenuField choice(int count) { return {.kind = FieldKind::Choice, .choices = count}; }
constexpr MenuField textField(int row, int firstColumn) {
  return {.kind = FieldKind::Text, .row = row, .firstColumn = firstColumn, .lastColumn = 79};
}

// The position in this list is the field number, and it also selects the settings word as
// firstSettingsWord plus field. Reordering fields would therefore attach them to other settings.
constexpr MenuTable kPlotOptionsA{
    ScreenMode::PlotOptionsA, layout::kPlotOptionsATable, kPlotOptionsAFirstWord,
    {colour(), colour(), colour(), colour(), colour(), colour(), colour(), colour(), colour(),
     MenuField{.kind = FieldKind::Choice, .choices = 4, .skipsAbsentChoices = true},
     MenuField{.kind = FieldKind::Choice, .choices = 4, .skipsAbsentChoices = true}}};

constexpr MenuTable kPlotOptionsB{
    ScreenMode::PlotOptionsB, layout::kPlotOptionsBTable, kPlotOptionsBFirstWord,
    {choice(2), choice(2), choice(2), choice(3), choice(2),
     MenuField{.kind = FieldKind::Number, .row = 14, .value = legendBarRows, .setValue = setLegendBarRows,
               .maximum = 22},
     MenuField{.kind = FieldKind::Text, .row = 16, .firstColumn = 63, .lastColumn = 79}, choice(2),
     textField(20, 40), textField(22, 40), textField(23, 40)}};

// Six of the eleven slots are filled; the rest keep the MenuField defaults, which are choice
// fields with 0 choices.
constexpr MenuTable kPlotDevice{ScreenMode::PlotDevice, layout::kPlotDeviceTable, kPlotDeviceFirstWord,
                                {choice(6), choice(3), choice(4), choice(6), choice(3), choice(2)}};

constexpr MenuTable kRangeMenu{
    ScreenMode::RangeMenu, layout::kRangeMenuTable, kRangeMenuFirstWord,
    {MenuField{.kind = FieldKind::Choice, .choices = 3, .afterChange = repaintRangeFields},
     MenuField{.kind = FieldKind::Choice, .choices = 4, .afterChange = repaintRangeFields},
     MenuField{.kind = FieldKind::Number, .row = 8, .value = rangeCount, .setValue = setRangeCount, .maximum = 20,
               .afterChange = showRangeFieldsForCount},
     choice(2), choice(2),
     // The sixth option is painted with the others but no row reaches it.
     choice(4)}};

struct ModeTable {
  ScreenMode mode;
  const MenuTable* menu;
};
constexpr ModeTable kMenus[] = {
    {ScreenMode::PlotOptionsA, &kPlotOptionsA}, {ScreenMode::PlotOptionsB, &kPlotOptionsB},
    {ScreenMode::PlotDevice, &kPlotDevice},     {ScreenMode::RangeMenu, &kRangeMenu},
};

}  // namespace

const MenuTable* menuTableFor(ScreenMode mode) {
  for (const auto& entry : kMenus) {
    if (entry.mode == mode) return entry.menu;
  }
  return nullptr;
}

const MenuTable& rangeMenuTable() { return kRangeMenu; }

// Out-of-range input yields the entry {0, 0}, which entryShown rejects, so a settings word holding
// an impossible choice is not painted.
ChoiceEntry choiceEntry(const Session& session, const MenuTable& menu, int field, int choice) {
  if (field < 0 || field >= menu.choices.fields || choice < 0 || choice >= menu.choices.entriesPerField) return {};
  // Entries are stored field by field. With 4 entries per field, choice 1 of field 2 is entry 4 *
  // 2 + 1 = 9; its first word is the start offset and the word 2 bytes on is the end offset.
  const int offset = menu.choices.offset + kBytesPerEntry * (menu.choices.entriesPerField * field + choice);
  return {layoutWord(session, offset), layoutWord(session, offset + 2)};
}

bool entryShown(const ChoiceEntry& entry) {
  return entry.first > 0 && entry.first <= entry.last && entry.last < platform::kTextScreenBytes;
}

// Returns a reference into the settings block, so assigning to it changes the setting. The field
// is not checked here; callers must keep it within the menu.
std::int16_t& choiceWord(Session& session, const MenuTable& menu, int field) {
  return session.shell.workspace.settingsBlock[static_cast<std::size_t>(menu.firstSettingsWord + field)];
}

// Both Options groups return the same index, so moving between them means changing the mode as
// well as the field. RangeValues and VariableList have an index but no menu table, so a non-null
// result here does not promise one from menuTableFor.
int* currentField(Session& session, ScreenMode mode) {
  struct FieldIndex {
    ScreenMode mode;
    int FieldMenus::*index;
  };
  static constexpr FieldIndex kIndexes[] = {
      {ScreenMode::PlotOptionsA, &FieldMenus::plotOptionsField}, {ScreenMode::PlotOptionsB, &FieldMenus::plotOptionsField},
      {ScreenMode::PlotDevice, &FieldMenus::plotDeviceField},     {ScreenMode::RangeMenu, &FieldMenus::rangeMenuField},
      {ScreenMode::RangeValues, &FieldMenus::rangeValueRow},      {ScreenMode::VariableList, &FieldMenus::variableListRow},
  };
  for (const auto& entry : kIndexes) {
    if (entry.mode == mode) return &(session.shell.menus.*entry.index);
  }
  return nullptr;
}

void paintChoice(Session& session, const MenuTable& menu, int field, int choice, std::uint8_t attribute) {
  const ChoiceEntry entry = choiceEntry(session, menu, field, choice);
  if (entryShown(entry)) setFieldAttribute(session, entry.first, entry.last, attribute);
}

// The word comes from PlotOptionsA whatever the current mode, which lets the names be printed
// while PlotOptionsB is active. Field 8, the last colour field, lands on row 20.
void printColourName(Session& session, int field) {
  const int colourNumber = choiceWord(session, kPlotOptionsA, field);
  std::string text = "      ";
  text += colourName(colourNumber);
  text += "  ";
  platform::pokeText(session.machine.display, 2 * field + 4, 19, text, kChosenAttribute);
}

void showTextCursor(platform::Display& display, int row, int column) {
  platform::locate(display, row, column);
  display.cursorVisible = true;
}

void hideTextCursor(Session& session) { session.machine.display.cursorVisible = false; }

// With 5 ranges, fields 0 to 4 stand on rows 4 to 8 and field 5 shares row 8 with field 4, further
// left. Any field beyond the count is treated as that last one.
TextSpan rangeValueField(const Session& session, int field) {
  const int count = session.thematic.ranges.rangeCount;
  if (field >= count) return {count + 3, 12, 21};
  return {field + 4, 25, 34};
}

}  // namespace korvo::shell::detail
