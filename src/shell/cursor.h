#pragma once
// The map cursor box and the field menus.
//
// The four cursor routines move one of two kinds of cursor, chosen by the
// screen mode:
// - on the map screen, a box (boxX1, boxY1)-(boxX2, boxY2) in screen pixels,
//   both corners inclusive. A move shifts both edges of an axis by the step and
//   clamps each edge on its own, so a box meeting the border gets narrower
//   instead of leaving the screen. Its sub-modes: CursorBox (a window),
//   LabelTyping (one character cell of the current label size; moves wrap from
//   line to line) and RegionMarking (the label point of the current region,
//   moved together with the box).
// - on a menu screen, the field under the cursor. The current choice of every
//   field is a word of the settings block; where each choice lies on the text
//   screen comes from the choice tables of the layout tables (an entry is the
//   offset of the attribute byte of the choice's first and last cell). Choices
//   not chosen are 0x1E, the chosen choice of every field 0x3E, the chosen
//   choice of the field under the cursor 0x4E.
//
// With the big step (the Ctrl forms) Up grows the map box, Down shrinks it,
// and Left and Right step to the previous or next labelled region in
// RegionMarking. On the menus the Ctrl forms move like the plain keys.
#include <cstdint>

#include "session/session.h"

namespace korvo::shell {

// One step in the current screen mode (a table chooses the routine by mode;
// modes without a cursor ignore the keys).
enum class CursorStep { Plain, Big };
void cursorUp(Session& session, CursorStep step = CursorStep::Plain);
void cursorDown(Session& session, CursorStep step = CursorStep::Plain);
void cursorLeft(Session& session, CursorStep step = CursorStep::Plain);
void cursorRight(Session& session, CursorStep step = CursorStep::Plain);
using CursorMove = void (*)(Session&, CursorStep);

// --- the map cursor ---------------------------------------------------------
// The whole screen in box mode; what lay under the shown box is restored and
// the bands under the new box are saved; the box is drawn at the end of the
// key's pass (cursorRedrawPending).
void resetMapCursor(Session& session);
// The 16 x 10 box at (152, 95), growCount 1.
void smallMapCursor(Session& session);
// The top-left character cell of labelSizeIndex (0 small, 1 medium, 2 large),
// LabelTyping.
void setLabelSize(Session& session);
// The only routine that paints the box: restores the bands under the box as
// last drawn, carries the label picture in RegionMarking, saves the bands of
// the new box and outlines it in colour 3 (both banks with the second bank).
// Does nothing unless the map screen is shown.
void drawMapCursor(Session& session);
// Takes the cursor box off the map screen (restores what lies under it).
void hideMapCursor(Session& session);
// The box is drawn again at the end of the key's pass.
void redrawMapCursorAtPassEnd(Session& session);
// The Size placement: the map cursor places the plot until Enter sets its size.
void startSizePlacement(Session& session);
// Del in RegionMarking: switches the selection flag of the current region
// (labels are drawn and plotted only for selected regions).
void toggleRegionMark(Session& session);
// Global region number of the RegionMarking cursor's current region (map file
// and region number in MapCursor), or -1 when it names no loaded region.
int currentLabelRegion(const Session& session);

// --- the field menus --------------------------------------------------------
// Paints the current choice of the current field of the current menu.
void paintFieldChoice(Session& session, std::uint8_t attribute);
// Paints the chosen choice of every field 0x3E: of both Options groups (with
// the colour names of PlotOptionsA fields 0 to 8) on the Options screen, of
// PlotDevice or RangeMenu on theirs.
void paintAllChoices(Session& session);
// Sets up the field cursor of a menu screen just shown: screenMode := mode
// (the Options screen always starts at PlotOptionsB field 0, the other menus
// where their cursor was), text cursor hidden, all choices painted and the
// current one 0x4E.
void startFieldMenu(Session& session, ScreenMode mode);
// Makes `choice` the chosen choice of a field of a menu (PlotOptionsA,
// PlotOptionsB, PlotDevice, RangeMenu) and, when that menu's screen is shown,
// repaints the field: the old choice 0x1E, the new one 0x3E (0x4E under the
// cursor). For callers that change a choice themselves (loading a range file).
void setFieldChoice(Session& session, ScreenMode menu, int field, int choice);
// The settings word that holds the choice of a field of a menu mode, or -1.
int settingsWordOf(ScreenMode mode, int field);
// The range-value field p (0 to the range count) of the statistics screen
// takes the keys: the screen mode becomes RangeValues.
void enterRangeValueField(Session& session, int p);

// --- the variable list ------------------------------------------------------
// While the variable list is up, Enter reads the chosen variable and Esc
// abandons the load.
void setVariableListActive(Session& session, bool active);
// The list of `rows` variables (at most 23) is on the screen: row 0 highlighted.
void startVariableList(Session& session, int rows);
// Colours list row `row` (0-based, screen row row + 3) over all 80 columns.
void paintVariableListRow(Session& session, int row, std::uint8_t attribute);

}  // namespace korvo::shell
