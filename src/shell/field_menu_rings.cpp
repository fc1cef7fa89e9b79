// Up and Down over the field menus: which field comes next, with the rings and
// links of the menus, and moving the highlight there.
//
// The two Options groups form one ring of 22 fields; the Device menu wraps
// modulo 6, the ranges menu modulo 5; the ranges menu and its range-value
// fields are linked while typed bounds are in use.
#include "shell/cursor.h"
#include "shell/cursor_routines.h"
#include "shell/field_menu_table.h"
#include "shell/screens.h"
#include "shell/settings_words.h"

namespace korvo::shell::detail {
namespace {

struct FieldPosition {
  ScreenMode mode;
  int field;
};

constexpr int kLastOptionsField = 10;
constexpr int kDeviceFields = 6;
constexpr int kRangeMenuRows = 5;
constexpr int kLastRangeMenuRow = kRangeMenuRows - 1;

int wrap(int value, int count) { return ((value % count) + count) % count; }

ScreenMode otherOptionsGroup(ScreenMode mode) {
  return mode == ScreenMode::PlotOptionsA ? ScreenMode::PlotOptionsB : ScreenMode::PlotOptionsA;
}

FieldPosition optionsNeighbour(const Session&, FieldPosition at, int direction) {
  const int next = at.field + direction;
  if (next < 0) return {otherOptionsGroup(at.mode), kLastOptionsField};
  if (next > kLastOptionsField) return {otherOptionsGroup(at.mode), 0};
  return {at.mode, next};
}

FieldPosition deviceNeighbour(const Session&, FieldPosition at, int direction) {
  return {ScreenMode::PlotDevice, wrap(at.field + direction, kDeviceFields)};
}

bool basisEntered(const Session& s) { return rangeBasis(s) == RangeBasis::EnteredByUser; }
bool methodEntered(const Session& s) { return rangeMethod(s) == RangeMethod::EnteredByUser; }

FieldPosition rangeMenuNeighbour(const Session& session, FieldPosition at, int direction) {
  if (basisEntered(session) || methodEntered(session)) {
    if (direction > 0 && at.field >= kLastRangeMenuRow) return {ScreenMode::RangeValues, 0};
    if (direction < 0 && at.field <= 0) return {ScreenMode::RangeValues, session.thematic.ranges.rangeCount};
  }
  return {ScreenMode::RangeMenu, wrap(at.field + direction, kRangeMenuRows)};
}

// With every bound typed the fields are visited in order; with only the top
// and bottom typed, just the first and the last field.
FieldPosition rangeValuesNeighbour(const Session& session, FieldPosition at, int direction) {
  const int lastField = session.thematic.ranges.rangeCount;
  if (methodEntered(session)) {
    const int next = at.field + direction;
    if (next < 0) return {ScreenMode::RangeMenu, kLastRangeMenuRow};
    if (next > lastField) return {ScreenMode::RangeMenu, 0};
    return {ScreenMode::RangeValues, next};
  }
  if (direction < 0) {
    return at.field <= 0 ? FieldPosition{ScreenMode::RangeMenu, kLastRangeMenuRow} : FieldPosition{ScreenMode::RangeValues, 0};
  }
  return at.field >= lastField ? FieldPosition{ScreenMode::RangeMenu, 0} : FieldPosition{ScreenMode::RangeValues, lastField};
}

struct Ring {
  ScreenMode mode;
  FieldPosition (*neighbour)(const Session&, FieldPosition, int);
};
constexpr Ring kRings[] = {
    {ScreenMode::PlotOptionsA, optionsNeighbour}, {ScreenMode::PlotOptionsB, optionsNeighbour},
    {ScreenMode::PlotDevice, deviceNeighbour},    {ScreenMode::RangeMenu, rangeMenuNeighbour},
    {ScreenMode::RangeValues, rangeValuesNeighbour},
};

// The cursor appears where the new field takes typing.
void showCursorForField(Session& session, FieldPosition at) {
  if (at.mode == ScreenMode::RangeValues) {
    const TextSpan span = rangeValueField(session, at.field);
    showTextCursor(session.machine.display, span.row, span.firstColumn);
    return;
  }
  const MenuTable* menu = menuTableFor(at.mode);
  if (menu == nullptr || at.field < 0 || at.field >= kMaxMenuFields) return;
  const MenuField& fieldInfo = menu->fields[static_cast<std::size_t>(at.field)];
  if (fieldInfo.kind == FieldKind::Text) showTextCursor(session.machine.display, fieldInfo.row, fieldInfo.firstColumn);
}

void moveTo(Session& session, FieldPosition to) {
  hideTextCursor(session);
  paintFieldChoice(session, kChosenAttribute);
  session.shell.screen.screenMode = to.mode;
  if (int* field = currentField(session, to.mode)) *field = to.field;
  paintFieldChoice(session, kCurrentAttribute);
  showCursorForField(session, to);
}

void stepField(Session& session, int direction) {
  const ScreenMode mode = session.shell.screen.screenMode;
  for (const auto& ring : kRings) {
    if (ring.mode != mode) continue;
    const int* field = currentField(session, mode);
    moveTo(session, ring.neighbour(session, {mode, field ? *field : 0}, direction));
    return;
  }
}

}  // namespace

void fieldMenuUp(Session& session) { stepField(session, -1); }
void fieldMenuDown(Session& session) { stepField(session, 1); }

}  // namespace korvo::shell::detail
