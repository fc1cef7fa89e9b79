// Painting the field menus: the chosen choice of every field, the field under
// the cursor, and setting up a menu screen's cursor.
#include <array>

#include "shell/cursor.h"
#include "shell/field_menu_table.h"
#include "shell/screens.h"

namespace korvo::shell {
namespace {

constexpr int kColourFields = 9;  // PlotOptionsA fields 0 to 8 choose colours

// A row belongs to one current mode. Only the first menuCount entries of menus are meaningful: a
// row that names one menu leaves the second slot zero-initialised, so loops must stop at
// menuCount.
struct PaintGroup {
  ScreenMode mode;
  std::array<ScreenMode, 2> menus;
  int menuCount;
  bool colourNames;
};
// Which menus a screen shows: the Options screen holds both groups.
constexpr PaintGroup kPaintGroups[] = {
    {ScreenMode::PlotOptionsA, {ScreenMode::PlotOptionsA, ScreenMode::PlotOptionsB}, 2, true},
    {ScreenMode::PlotOptionsB, {ScreenMode::PlotOptionsA, ScreenMode::PlotOptionsB}, 2, true},
    {ScreenMode::PlotDevice, {ScreenMode::PlotDevice}, 1, false},
    {ScreenMode::RangeMenu, {ScreenMode::RangeMenu}, 1, false},
    {ScreenMode::RangeValues, {ScreenMode::RangeMenu}, 1, false},
};

// The screen a mode belongs to: the two Options groups share one, so do the
// ranges menu and its range-value fields.
ScreenMode shownMenu(ScreenMode mode) {
  if (mode == ScreenMode::PlotOptionsA) return ScreenMode::PlotOptionsB;
  if (mode == ScreenMode::RangeValues) return ScreenMode::RangeMenu;
  return mode;
}

// The field under the cursor gets the plain chosen colour here too, so a caller that wants the
// highlight must paint it afterwards.
void paintChosenChoices(Session& session, const detail::MenuTable& menu) {
  for (int field = 0; field < menu.choices.fields; ++field)
    detail::paintChoice(session, menu, field, detail::choiceWord(session, menu, field), kChosenAttribute);
}

}  // namespace

// RangeValues has a current row but no menu table, so the call paints nothing there. The index is
// checked before choiceWord uses it, because choiceWord does no check of its own.
void paintFieldChoice(Session& session, std::uint8_t attribute) {
  const ScreenMode mode = session.shell.screen.screenMode;
  const detail::MenuTable* menu = detail::menuTableFor(mode);
  const int* field = detail::currentField(session, mode);
  if (menu == nullptr || field == nullptr || *field < 0 || *field >= menu->choices.fields) return;
  detail::paintChoice(session, *menu, *field, detail::choiceWord(session, *menu, *field), attribute);
}

// A mode without a row in kPaintGroups paints nothing. The table pointer is dereferenced
// unchecked, so a menu added to kPaintGroups must also have an entry that menuTableFor can find.
void paintAllChoices(Session& session) {
  for (const auto& group : kPaintGroups) {
    if (group.mode != session.shell.screen.screenMode) continue;
    for (int i = 0; i < group.menuCount; ++i)
      paintChosenChoices(session, *detail::menuTableFor(group.menus[static_cast<std::size_t>(i)]));
    if (group.colourNames) {
      for (int field = 0; field < kColourFields; ++field) detail::printColourName(session, field);
    }
    return;
  }
}

// Either Options mode opens on field 0 of PlotOptionsB, while the other menus keep the field they
// were left on. The mode is stored first because both paint calls read it.
void startFieldMenu(Session& session, ScreenMode mode) {
  if (mode == ScreenMode::PlotOptionsA || mode == ScreenMode::PlotOptionsB) {
    mode = ScreenMode::PlotOptionsB;
    session.shell.menus.plotOptionsField = 0;
  }
  session.shell.screen.screenMode = mode;
  detail::hideTextCursor(session);
  paintAllChoices(session);
  paintFieldChoice(session, kCurrentAttribute);
}

void setFieldChoice(Session& session, ScreenMode mode, int field, int choice) {
  const detail::MenuTable* menu = detail::menuTableFor(mode);
  if (menu == nullptr || field < 0 || field >= menu->choices.fields) return;
  std::int16_t& word = detail::choiceWord(session, *menu, field);
  const ScreenMode shown = session.shell.screen.screenMode;
  const bool onItsScreen = shownMenu(shown) == shownMenu(mode);
  // The old choice has to be repainted before the assignment below, since word refers to the
  // stored setting itself.
  if (onItsScreen) detail::paintChoice(session, *menu, field, word, kNormalAttribute);
  word = static_cast<std::int16_t>(choice);
  if (!onItsScreen) return;
  const int* current = detail::currentField(session, shown);
  // The modes are compared as well as the indexes because both Options groups share one field
  // index. With the cursor on field 3 of PlotOptionsB, changing field 3 of PlotOptionsA must not
  // draw the cursor colour there.
  const bool underCursor = shown == mode && current != nullptr && *current == field;
  detail::paintChoice(session, *menu, field, word, underCursor ? kCurrentAttribute : kChosenAttribute);
}

// Gives -1 when the mode has no menu table or the field lies outside its choice table.
int settingsWordOf(ScreenMode mode, int field) {
  const detail::MenuTable* menu = detail::menuTableFor(mode);
  if (menu == nullptr || field < 0 || field >= menu->choices.fields) return -1;
  return menu->firstSettingsWord + field;
}

void enterRangeValueField(Session& session, int p) {
  session.shell.menus.rangeValueRow = p;
  session.shell.screen.screenMode = ScreenMode::RangeValues;
}

}  // namespace korvo::shell
