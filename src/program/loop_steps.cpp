// The steps of a pass that route keys to commands, cursors and hidden codes.
#include "program/loop_steps.h"

#include <array>

#include "common/text.h"
#include "map/map_commands.h"
#include "output/output_commands.h"
#include "program/quit_command.h"
#include "shell/beep.h"
#include "shell/cursor.h"
#include "shell/help_command.h"
#include "shell/screens.h"
#include "thematic/chosen_variable.h"
#include "thematic/data_command.h"
#include "thematic/derive_ranges.h"
#include "thematic/histogram_keys.h"
#include "thematic/range_text_editor.h"

namespace korvo::program::detail {

// The shell's services used here.
using shell::helpCommand;
using shell::kPlacementBoxes;
using shell::onRangeScreen;
using shell::PlacementBox;
using shell::resetMapCursor;
using shell::Workspace;

namespace {

namespace scan = platform::scan;
namespace chr = platform::chr;

constexpr int kTabSteps = 5;
constexpr int kLastPlainCode = 242;
constexpr int kVariableNameColumn = 2;
constexpr int kVariableNameCells = 18;
constexpr std::size_t kVariableNameLength = 17;
constexpr int kVariableListFirstRow = 3;
constexpr int kSizeSetRow = 12, kSizeSetColumn = 16;

using Command = void (*)(Session&);
// F1 to F9 (scan codes 59 to 67).
constexpr std::array<Command, 9> kFunctionKeyCommands{
    helpCommand,          output::plotCommand, map::zoomCommand,    map::screenImageCommand, thematic::dataCommand,
    map::labelCommand,    output::colorCommand, output::hatchCommand, map::mapFileCommand,
};

bool listOrPlacementActive(const Session& session) {
  return session.shell.loop.variableListActive != 0 || session.shell.loop.sizePlacementActive != 0;
}

void repeat(Session& session, CursorMove move, int times) {
  for (int i = 0; i < times; ++i) move(session, CursorStep::Plain);
}

StepResult escapeOnMap(Session& session, const LoopKey& key) {
  if (!key.isTyped(chr::kEsc) || !onMapScreen(session)) return std::nullopt;
  resetMapCursor(session);
  return PassEnd::EndOfPass;
}

// The range-text editor sees every key of the RangeTexts screen; the key then
// goes on through the pass, unless the editor used it up (no step after it
// takes a used-up key on that screen: the pass ends).
StepResult rangeTextEditor(Session& session, const LoopKey& key) {
  if (session.shell.screen.screenMode != ScreenMode::RangeTexts) return std::nullopt;
  if (thematic::rangeTextEditorKey(session, key) == thematic::EditorKey::UsedUp) return PassEnd::EndOfPass;
  return std::nullopt;
}

StepResult editingCursorKeys(Session& session, const LoopKey& key) {
  if (key.isTyped(chr::kBackspace)) {
    cursorLeft(session);
  } else if (key.isExtended(scan::kShiftTab)) {
    repeat(session, cursorLeft, kTabSteps);
  } else if (key.isTyped(chr::kTab)) {
    repeat(session, cursorRight, kTabSteps);
  } else {
    return std::nullopt;
  }
  return PassEnd::EndOfPass;
}

StepResult hiddenCodes(Session& session, const LoopKey& key) {
  if (listOrPlacementActive(session) || key.typed <= kLastPlainCode) return std::nullopt;
  runHiddenCode(session, key.typed);
  return PassEnd::Restart;
}

// Enter in LabelTyping: the label cursor back to the left edge (stepX is the
// character cell width of label typing), one line down.
void labelCarriageReturn(Session& session) {
  auto& cursor = session.shell.cursor;
  cursor.boxX1 = 0;
  cursor.boxX2 = cursor.stepX - 1;
  cursorDown(session);
}

StepResult commandKeys(Session& session, const LoopKey& key) {
  if (listOrPlacementActive(session)) return std::nullopt;
  const int scanCode = key.scan;
  if (key.typed == 0 && scanCode >= scan::kF1 && scanCode < scan::kF10) {
    kFunctionKeyCommands[static_cast<std::size_t>(scanCode - scan::kF1)](session);
    beep(session);
  } else if (key.isTyped(chr::kEnter) && onMapScreen(session) &&
             session.shell.cursor.subMode == MapCursorSubMode::LabelTyping) {
    labelCarriageReturn(session);
  } else if (key.isExtended(scan::kCtrlLeft)) {
    cursorLeft(session, CursorStep::Big);
  } else if (key.isExtended(scan::kCtrlRight)) {
    cursorRight(session, CursorStep::Big);
  } else {
    return std::nullopt;
  }
  return PassEnd::EndOfPass;
}

StepResult quitKey(Session& session, const LoopKey& key) {
  if (!key.isExtended(scan::kF10)) return std::nullopt;
  quitCommand(session);
  beep(session);
  return PassEnd::EndOfPass;
}

struct CursorKey {
  std::uint8_t scan;
  CursorMove move;
  CursorStep step;
};
constexpr std::array kCursorKeys{
    CursorKey{scan::kUp, cursorUp, CursorStep::Plain},        CursorKey{scan::kDown, cursorDown, CursorStep::Plain},
    CursorKey{scan::kLeft, cursorLeft, CursorStep::Plain},    CursorKey{scan::kRight, cursorRight, CursorStep::Plain},
    CursorKey{scan::kCtrlPgUp, cursorUp, CursorStep::Big},    CursorKey{scan::kCtrlPgDn, cursorDown, CursorStep::Big},
};

StepResult cursorKeys(Session& session, const LoopKey& key) {
  for (const auto& cursorKey : kCursorKeys) {
    if (!key.isExtended(cursorKey.scan)) continue;
    cursorKey.move(session, cursorKey.step);
    return PassEnd::EndOfPass;
  }
  return std::nullopt;
}

void rememberPlacementBox(Workspace& workspace, const PlacementBox& box) {
  auto& boxes = workspace.placementBoxes;
  if (static_cast<int>(boxes.size()) < kPlacementBoxes) boxes.push_back(box);
  else boxes.back() = box;
}

StepResult sizeSet(Session& session, const LoopKey& key) {
  if (!key.isTyped(chr::kEnter) || session.shell.loop.sizePlacementActive != 1) return std::nullopt;
  const auto& cursor = session.shell.cursor;
  auto& workspace = session.shell.workspace;
  workspace.plotOriginX = cursor.boxX1;
  workspace.plotOriginY = cursor.boxY1;
  workspace.plotSizeWidth = cursor.boxX2 - cursor.boxX1;
  workspace.plotSizeHeight = cursor.boxY2 - cursor.boxY1;
  session.shell.loop.sizePlacementActive = 0;
  platform::locate(session.machine.display, kSizeSetRow, kSizeSetColumn);
  platform::printText(session.machine.display, "Size Set");
  beep(session);
  rememberPlacementBox(workspace, PlacementBox{cursor.boxX1, cursor.boxY1, cursor.boxX2, cursor.boxY2});
  return PassEnd::Restart;
}

// Enter on the variable list: the chosen variable is read, and the list row's
// name becomes the legend heading.
StepResult variableChosen(Session& session, const LoopKey& key) {
  if (!key.isTyped(chr::kEnter) || session.shell.loop.variableListActive != 1) return std::nullopt;
  // A format file without a numeric field lists nothing: Enter does nothing.
  if (session.shell.menus.variableListRows == 0) return PassEnd::EndOfPass;
  thematic::readChosenVariable(session);
  const int row = session.shell.menus.variableListRow + kVariableListFirstRow;
  std::string name = platform::textFromScreen(session.machine.display, row, kVariableNameColumn, kVariableNameCells);
  name.resize(kVariableNameLength);
  session.shell.workspace.variableName = common::withoutTrailingBlanks(name);
  beep(session);
  return PassEnd::Restart;
}

// Enter on the statistics screen derives the class ranges again. The key goes
// on through the pass: the histogram keys see it, and on the range values
// (where an entry error leaves the user) it is refused as no number character.
StepResult rangesDerive(Session& session, const LoopKey& key) {
  if (!key.isTyped(chr::kEnter) || !onRangeScreen(session)) return std::nullopt;
  thematic::deriveRanges(session);
  beep(session);
  return std::nullopt;
}

StepResult variableListEscape(Session& session, const LoopKey& key) {
  if (!key.isTyped(chr::kEsc) || session.shell.loop.variableListActive != 1) return std::nullopt;
  session.shell.loop.variableListActive = 0;
  platform::pokeText(session.machine.display, 1, 1, thematic::kLoadAborted, kCurrentAttribute);
  session.shell.screen.screenMode = ScreenMode::TextScreen;
  beep(session);
  return PassEnd::EndOfPass;
}

// Every key of the statistics screen goes to the histogram keys (G and W), and
// then on through the pass.
StepResult histogramKeys(Session& session, const LoopKey& key) {
  if (onRangeScreen(session)) thematic::histogramKey(session, key.typed);
  return std::nullopt;
}

StepResult enterKey(Session&, const LoopKey& key) {
  if (!key.isTyped(chr::kEnter)) return std::nullopt;
  return PassEnd::EndOfPass;
}

StepResult notMapScreen(Session& session, const LoopKey&) {
  if (onMapScreen(session)) return std::nullopt;
  return PassEnd::EndOfPass;
}

constexpr std::array<LoopStep, 22> kLoopSteps{
    escapeOnMap,       rangeTextEditor,  fieldErasing,     editingCursorKeys, hiddenCodes,      commandKeys,
    quitKey,           cursorKeys,       sizeSet,          variableChosen,    rangesDerive,     variableListEscape,
    histogramKeys,     rangeValueTyping, enterKey,         optionsNextField,  optionsTextTyping, notMapScreen,
    labelTyping,       labelSizeKeys,    diagonalKeys,     regionMarkToggle,
};

}  // namespace

std::span<const LoopStep> loopSteps() { return kLoopSteps; }

}  // namespace korvo::program::detail
