/*
 * Lets the user type range texts straight into the screen, with the display's cursor as the only
 * record of the line and column being edited. Opening draws the frames and texts and sets the
 * cursor; each key then works out its place from the cursor, acts, and sets the cursor again. A
 * typed character goes to the display and to rangeTexts at once, so there is no step that accepts
 * or undoes an edit.
 */
#include "thematic/range_text_editor.h"

#include <algorithm>

#include "shell/screens.h"
#include "shell/settings_words.h"
#include "thematic/range_texts.h"
#include "thematic/statistics_screen.h"

namespace korvo::thematic {

namespace {

namespace scan = platform::scan;
namespace chr = platform::chr;

constexpr int kFirstTextRow = 4;
constexpr int kFirstTextColumn = 48;
constexpr int kLastTextColumn = kFirstTextColumn + kRangeTextLength - 1;  // 69
constexpr int kFrameColumn = 36;
constexpr std::string_view kTitle =
    "   Enter range text below, then press a function key to start a new function    ";
constexpr std::string_view kTextScreenFile = "KORVOTXT.MEN";

// The lower limit keeps the remainder in stepLine from dividing by zero, the upper one keeps line
// numbers inside rangeTexts.
int rangeLines(const Session& session) { return std::clamp(session.thematic.ranges.rangeCount, 1, kMaxRanges); }

void paintTextLine(Session& session, int k, std::uint8_t attribute) {
  platform::pokeText(session.machine.display, k + kFirstTextRow, kFirstTextColumn, rangeText(session, k), attribute);
}

// The 43 blanks between the bars also cover the text columns, so a line's frame must be drawn
// before its text.
void frameLine(platform::Display& display, int k) {
  const std::string line = "\xBA" + std::string(43, ' ') + "\xBA";
  platform::pokeText(display, k + kFirstTextRow, kFrameColumn, line, shell::kNormalAttribute);
}

// The cursor's range line (0-based) and column.
int currentLine(const Session& session) {
  return std::clamp(session.machine.display.cursorRow - kFirstTextRow, 0, rangeLines(session) - 1);
}

void moveCursor(platform::Display& display, int line, int column) {
  platform::locate(display, line + kFirstTextRow, column);
  display.cursorVisible = true;
}

void stepColumn(Session& session, int direction) {
  int column = session.machine.display.cursorColumn + direction;
  // The column wraps within the same line: 70 becomes 48, and 47 becomes 69.
  if (column > kLastTextColumn) column = kFirstTextColumn;
  if (column < kFirstTextColumn) column = kLastTextColumn;
  moveCursor(session.machine.display, currentLine(session), column);
}

void stepLine(Session& session, int direction) {
  const int lines = rangeLines(session);
  const int from = currentLine(session);
  const int to = ((from + direction) % lines + lines) % lines;
  // The old line is painted first, so that with a single range, where both are the same line, it
  // ends in the current colour.
  paintTextLine(session, from, shell::kChosenAttribute);
  paintTextLine(session, to, shell::kCurrentAttribute);
  moveCursor(session.machine.display, to, session.machine.display.cursorColumn);
}

void typeCharacter(Session& session, char c) {
  auto& display = session.machine.display;
  const int line = currentLine(session);
  // The column is also the index into the text, so it is held to 48 to 69, which gives 0 to 21.
  const int column = std::clamp(display.cursorColumn, kFirstTextColumn, kLastTextColumn);
  platform::pokeText(display, line + kFirstTextRow, column, std::string_view(&c, 1), shell::kCurrentAttribute);
  session.thematic.rangeTexts[static_cast<std::size_t>(line)][static_cast<std::size_t>(column - kFirstTextColumn)] = c;
  // stepColumn starts from the display's cursor, which must therefore stand on the character just
  // typed.
  moveCursor(display, line, column);
  stepColumn(session, 1);
}


}  // namespace

std::string rangeText(const Session& session, int k) {
  std::string text(static_cast<std::size_t>(kRangeTextLength), ' ');
  if (k < 0 || k >= kMaxRanges) return text;
  const auto& stored = session.thematic.rangeTexts[static_cast<std::size_t>(k)];
  std::transform(stored.begin(), stored.end(), text.begin(), [](char c) { return c == '\0' ? ' ' : c; });
  return text;
}

void openRangeTextEditor(Session& session) {
  auto& display = session.machine.display;
  shell::showTextScreen(session);
  shell::showScreenFile(session, kTextScreenFile);
  showRangeBounds(session, shell::kChosenAttribute);
  session.thematic.rangeTextsOn = true;
  shell::enterScreenMode(session, shell::ScreenMode::RangeTexts);
  // Every character recoloured yellow on blue, then the title and the texts.
  shell::copyScreenToMenuBuffer(session);
  shell::paintMenuBuffer(session);
  shell::copyMenuBufferToScreen(session);
  // Drawn after the recolouring, which would otherwise take away the colours of the title and the
  // current line.
  platform::pokeText(display, 1, 1, kTitle, shell::kCurrentAttribute);
  for (int k = 0; k < rangeLines(session); ++k) {
    frameLine(display, k);
    paintTextLine(session, k, k == 0 ? shell::kCurrentAttribute : shell::kChosenAttribute);
  }
  moveCursor(display, 0, kFirstTextColumn);
}

EditorKey rangeTextEditorKey(Session& session, const shell::LoopKey& key) {
  // Backspace and Enter have codes below the blank and so reach their own branches.
  if (key.typed >= ' ') {
    typeCharacter(session, static_cast<char>(key.typed));
  } else if (key.isTyped(chr::kBackspace) || key.isExtended(scan::kLeft)) {
    // Backspace erases nothing; a blank typed over a character does.
    stepColumn(session, -1);
  } else if (key.isExtended(scan::kRight)) {
    stepColumn(session, 1);
  } else if (key.isExtended(scan::kUp)) {
    stepLine(session, -1);
    return EditorKey::UsedUp;
  } else if (key.isExtended(scan::kDown)) {
    stepLine(session, 1);
  } else if (key.isTyped(chr::kEnter)) {
    // stepLine keeps the column, so the cursor goes to the start of the text first. On the last
    // line Enter leads back to the first.
    moveCursor(session.machine.display, currentLine(session), kFirstTextColumn);
    stepLine(session, 1);
  }
  return EditorKey::PassedOn;
}

}  // namespace korvo::thematic
