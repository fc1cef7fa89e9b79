// The four cursor keys, routed by the screen mode through one table.
#include "shell/cursor.h"
#include "shell/cursor_routines.h"

namespace korvo::shell {
namespace {

void nothing(Session&) {}

// A routine that moves the same for both steps.
template <void (*move)(Session&)>
void eitherStep(Session& session, CursorStep) {
  move(session);
}

struct CursorRoutines {
  ScreenMode mode;
  CursorMove up;
  CursorMove down;
  CursorMove left;
  CursorMove right;
};

using namespace detail;
constexpr CursorMove kMenuUp = eitherStep<fieldMenuUp>;
constexpr CursorMove kMenuDown = eitherStep<fieldMenuDown>;
constexpr CursorMove kMenuLeft = eitherStep<fieldMenuLeft>;
constexpr CursorMove kMenuRight = eitherStep<fieldMenuRight>;
constexpr CursorMove kNothing = eitherStep<nothing>;
constexpr CursorRoutines kCursorRoutines[] = {
    {ScreenMode::MapScreen, mapCursorUp, mapCursorDown, mapCursorLeft, mapCursorRight},
    {ScreenMode::PlotOptionsA, kMenuUp, kMenuDown, kMenuLeft, kMenuRight},
    {ScreenMode::PlotOptionsB, kMenuUp, kMenuDown, kMenuLeft, kMenuRight},
    {ScreenMode::PlotDevice, kMenuUp, kMenuDown, kMenuLeft, kMenuRight},
    {ScreenMode::RangeMenu, kMenuUp, kMenuDown, kMenuLeft, kMenuRight},
    {ScreenMode::RangeValues, kMenuUp, kMenuDown, eitherStep<rangeValuesLeft>, eitherStep<rangeValuesRight>},
    {ScreenMode::VariableList, eitherStep<variableListUp>, eitherStep<variableListDown>, kNothing, kNothing},
};

// Screens without a cursor of this kind (text screens, the range-text editor,
// which reads the keys itself) ignore the keys.
constexpr CursorRoutines kNoCursor{ScreenMode::TextScreen, kNothing, kNothing, kNothing, kNothing};

const CursorRoutines& routinesFor(const Session& session) {
  for (const auto& routines : kCursorRoutines) {
    if (routines.mode == session.shell.screen.screenMode) return routines;
  }
  return kNoCursor;
}

}  // namespace

void cursorUp(Session& session, CursorStep step) { routinesFor(session).up(session, step); }
void cursorDown(Session& session, CursorStep step) { routinesFor(session).down(session, step); }
void cursorLeft(Session& session, CursorStep step) { routinesFor(session).left(session, step); }
void cursorRight(Session& session, CursorStep step) { routinesFor(session).right(session, step); }

}  // namespace korvo::shell
