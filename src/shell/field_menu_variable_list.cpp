// The variable list: one highlighted row that wraps from the last listed
// variable to the first and back.
#include <algorithm>

#include "shell/cursor.h"
#include "shell/cursor_routines.h"
#include "shell/field_menu_table.h"
#include "shell/screens.h"

namespace korvo::shell {
namespace {

// Starting on screen row 3, 23 rows reach down to screen row 25.
constexpr int kMaxListRows = 23;
constexpr int kFirstListScreenRow = 3;  // row 0 of the list stands on screen row 3
constexpr int kRowBytes = 2 * platform::kTextColumns;

void stepListRow(Session& session, int direction) {
  auto& menus = session.shell.menus;
  const int rows = std::min(menus.variableListRows, kMaxListRows);
  // An empty list has no row to highlight, and the remainder below would divide by zero.
  if (rows <= 0) return;
  detail::hideTextCursor(session);
  paintVariableListRow(session, menus.variableListRow, kNormalAttribute);
  // The remainder of a negative number is negative in C++, so rows is added before the second
  // remainder: going up from row 0 of 5 gives -1 + 5 = 4.
  menus.variableListRow = (((menus.variableListRow + direction) % rows) + rows) % rows;
  paintVariableListRow(session, menus.variableListRow, kCurrentAttribute);
}

}  // namespace

void paintVariableListRow(Session& session, int row, std::uint8_t attribute) {
  if (row < 0 || row >= kMaxListRows) return;
  // Attribute bytes sit at odd offsets, after their characters. With 80 columns, list row 0 runs
  // from offset 321 to 479.
  const int first = kRowBytes * (row + kFirstListScreenRow - 1) + 1;
  setFieldAttribute(session, first, first + kRowBytes - 2, attribute);
}

void setVariableListActive(Session& session, bool active) { session.shell.loop.variableListActive = active ? 1 : 0; }

void startVariableList(Session& session, int rows) {
  auto& menus = session.shell.menus;
  menus.variableListRows = std::clamp(rows, 0, kMaxListRows);
  menus.variableListRow = 0;
  if (menus.variableListRows > 0) paintVariableListRow(session, 0, kCurrentAttribute);
}

namespace detail {
void variableListUp(Session& session) { stepListRow(session, -1); }
void variableListDown(Session& session) { stepListRow(session, 1); }
}  // namespace detail

}  // namespace korvo::shell
