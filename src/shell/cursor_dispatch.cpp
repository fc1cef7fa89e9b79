// The four cursor keys, routed by the screen mode through one table.
#include "shell/cursor.h"
#include "shell/cursor_routines.h"

namespace korvo::shell {
namespace {

void nothing(Session&) {}

struct CursorRoutines {
  ScreenMode mode;
  void (*up)(Session&);
  void (*down)(Session&);
  void (*left)(Session&);
  void (*right)(Session&);
};

using namespace detail;
constexpr CursorRoutines kCursorRoutines[] = {
    {ScreenMode::MapScreen, mapCursorUp, mapCursorDown, mapCursorLeft, mapCursorRight},
    {ScreenMode::PlotOptionsA, fieldMenuUp, fieldMenuDown, fieldMenuLeft, fieldMenuRight},
    {ScreenMode::PlotOptionsB, fieldMenuUp, fieldMenuDown, fieldMenuLeft, fieldMenuRight},
    {ScreenMode::PlotDevice, fieldMenuUp, fieldMenuDown, fieldMenuLeft, fieldMenuRight},
    {ScreenMode::RangeMenu, fieldMenuUp, fieldMenuDown, fieldMenuLeft, fieldMenuRight},
    {ScreenMode::RangeValues, fieldMenuUp, fieldMenuDown, rangeValuesLeft, rangeValuesRight},
    {ScreenMode::VariableList, variableListUp, variableListDown, nothing, nothing},
};

// Screens without a cursor of this kind (text screens, the range-text editor,
// which reads the keys itself) ignore the keys.
constexpr CursorRoutines kNoCursor{ScreenMode::TextScreen, nothing, nothing, nothing, nothing};

const CursorRoutines& routinesFor(const Session& session) {
  for (const auto& routines : kCursorRoutines) {
    if (routines.mode == session.shell.screen.screenMode) return routines;
  }
  return kNoCursor;
}

}  // namespace

void cursorUp(Session& session) { routinesFor(session).up(session); }
void cursorDown(Session& session) { routinesFor(session).down(session); }
void cursorLeft(Session& session) { routinesFor(session).left(session); }
void cursorRight(Session& session) { routinesFor(session).right(session); }

}  // namespace korvo::shell
