#include "map/comment_buffer.h"

#include <string>

#include "map/labels.h"
#include "map/map_text.h"
#include "map/plot_hook.h"
#include "shell/cursor.h"
#include "shell/screens.h"

namespace korvo::map {

namespace {

constexpr int kLargeSize = 2;
// The large grid's cells are drawn only as far as column 316 and row 183.
constexpr int kLargeLastColumnPx = 316;
constexpr int kLargeLastRowPx = 183;

// Running sum of the grid sizes: 80 x 40 puts the medium grid at 3200, and 40 x 25 more puts the
// large one at 4200.
std::array<int, 3> defaultOffsets() {
  std::array<int, 3> offsets{};
  int at = 0;
  for (std::size_t size = 0; size < kCommentGrids.size(); ++size) {
    offsets[size] = at;
    at += kCommentGrids[size].columns * kCommentGrids[size].rows;
  }
  return offsets;
}

// Empty cells become blanks so that position c in the text is still column c of the grid; drawGrid
// relies on this when it picks single characters.
std::string rowText(const Session& session, std::size_t first, int columns) {
  std::string text;
  for (int c = 0; c < columns; ++c) {
    const std::uint8_t code = session.map.commentBuffer[first + static_cast<std::size_t>(c)];
    text += code == 0 ? ' ' : static_cast<char>(code);
  }
  return text;
}

bool allBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

void drawGrid(Session& session, const std::array<int, 3>& offsets, int sizeIndex, const PlotSink* plotSink) {
  const CommentGrid& grid = kCommentGrids[static_cast<std::size_t>(sizeIndex)];
  const bool large = sizeIndex == kLargeSize;
  for (int r = 0; r < grid.rows; ++r) {
    const int y = r * grid.rowStepPx;
    const auto first = commentCellIndex(offsets, sizeIndex, 0, y);
    if ((large && y > kLargeLastRowPx) || !first) break;
    const std::string text = rowText(session, *first, grid.columns);
    if (allBlank(text)) continue;
    for (int c = 0; c < grid.columns; ++c) {
      const int x = c * grid.cellWidthPx;
      if (large && x > kLargeLastColumnPx) break;
      // The buffer is asked, not the text, because a typed blank and an empty cell look alike
      // there: the typed blank is drawn, the empty cell is skipped.
      if (session.map.commentBuffer[*first + static_cast<std::size_t>(c)] == 0) continue;
      drawMapText(session, x, y, text.substr(static_cast<std::size_t>(c), 1), sizeIndex);
    }
    const int height = labelMetrics(sizeIndex).heightPx;
    // The row goes out as one line from x = 0, its leading blanks holding the characters in their
    // columns.
    if (plotSink != nullptr) plotLabel(*plotSink, {0, y, y + height, text, sizeIndex});
  }
}

}  // namespace

std::array<int, 3> commentGridOffsets(const Session& session) {
  std::array<int, 3> offsets{};
  bool any = false;
  for (std::size_t size = 0; size < offsets.size(); ++size) {
    offsets[size] = shell::layoutWord(session, shell::layout::kCommentGrids + 2 * static_cast<int>(size));
    // A single zero is a valid start, since a grid may begin the buffer; the defaults apply when
    // all three words are zero.
    any = any || offsets[size] != 0;
  }
  return any ? offsets : defaultOffsets();
}

std::optional<std::size_t> commentCellIndex(const std::array<int, 3>& offsets, int sizeIndex, int x, int y) {
  // Negative positions must be refused before the division, which rounds towards zero: x = -3 with
  // 4-pixel cells would otherwise count as column 0.
  if (sizeIndex < 0 || sizeIndex > 2 || x < 0 || y < 0) return std::nullopt;
  const CommentGrid& grid = kCommentGrids[static_cast<std::size_t>(sizeIndex)];
  const int column = x / grid.cellWidthPx, row = y / grid.rowStepPx;
  if (column >= grid.columns || row >= grid.rows) return std::nullopt;
  // With the default offsets, medium size at (16, 8) is column 2 of row 1, giving 40 + 2 + 3200 =
  // 3242.
  const long index = static_cast<long>(row) * grid.columns + column + offsets[static_cast<std::size_t>(sizeIndex)];
  if (index < 0 || index >= kCommentBufferBytes) return std::nullopt;
  return static_cast<std::size_t>(index);
}

void typeCommentCharacter(Session& session, int characterCode) {
  const auto& cursor = session.shell.cursor;
  const int sizeIndex = cursor.labelSizeIndex;
  const int x = cursor.boxX1, y = cursor.boxY1;
  if (const auto index = commentCellIndex(commentGridOffsets(session), sizeIndex, x, y)) {
    session.map.commentBuffer[*index] = static_cast<std::uint8_t>(characterCode);
  }
  const char shown = characterCode == 0 ? ' ' : static_cast<char>(characterCode);
  // The cell is drawn with the cursor off the screen: the bands saved under
  // the cursor were taken before the character stood there, and restoring
  // them when the cursor moves on would take the character away again.
  shell::hideMapCursor(session);
  drawMapText(session, x, y, std::string(1, shown), sizeIndex);
  shell::cursorRight(session);
  shell::redrawMapCursorAtPassEnd(session);  // shown again in the next cell
}

void drawComments(Session& session, const PlotSink* plotSink) {
  // As labelling does: the cursor comes off first, so that putting it back
  // afterwards restores no band saved before the comments were drawn.
  shell::hideMapCursor(session);
  const std::array<int, 3> offsets = commentGridOffsets(session);
  for (int sizeIndex = 2; sizeIndex >= 0; --sizeIndex) drawGrid(session, offsets, sizeIndex, plotSink);
  if (plotSink == nullptr) session.map.labels.commentsShown = true;
  shell::resetMapCursor(session);
}

// Empties the cells without touching the screen or the commentsShown flag.
void eraseComments(Session& session) { session.map.commentBuffer.fill(0); }

}  // namespace korvo::map
