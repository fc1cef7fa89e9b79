/*
 * Builds the layout tables in two passes over one zeroed byte image. The word runs of the table
 * source go in first, checked against each other and kept out of the choice tables; then the
 * choice spans of the parsed menu screens fill those tables. Each menu in kMenuTables must come
 * from exactly one screen, or the build ends in a SourceError.
 */
#include "screentool/layout_image.h"

#include <set>

#include "common/memory_block.h"
#include "screentool/menus.h"

namespace korvo::screentool {

namespace {

constexpr int kChoiceTablesStart = shell::layout::kPlotOptionsAChoices;
constexpr int kChoiceTablesEnd = shell::layout::kPenStalls;
constexpr int kLayoutBytes = shell::kLayoutTableBytes;

// The flags are kept per byte because a zero in the image may be a word the source wrote or a gap
// it left.
struct WordRuns {
  std::vector<std::uint8_t> image = std::vector<std::uint8_t>(kLayoutBytes, 0);
  std::vector<bool> written = std::vector<bool>(kLayoutBytes, false);
};

void putWord(const SourceFile& file, int line, WordRuns& runs, int offset, long value) {
  if (offset < 0 || offset + 2 > kLayoutBytes) failAt(file, line, "the run passes the end of the tables");
  // Both ends are half-open: a word at 298 ends just before the tables and one at 2250 starts just
  // after them, so both pass.
  if (offset + 2 > kChoiceTablesStart && offset < kChoiceTablesEnd) {
    failAt(file, line, "the run reaches into the choice tables (bytes 300 to 2249)");
  }
  if (runs.written[offset] || runs.written[offset + 1]) failAt(file, line, "the run overlaps an earlier one");
  // Signed and unsigned spellings share the 16 bits: -1 and 65535 are both stored as 0xFFFF.
  if (value < -32768 || value > 65535) failAt(file, line, "a word holds -32768 to 65535");
  common::writeWord(&runs.image[offset], static_cast<std::uint16_t>(value & 0xFFFF));
  runs.written[offset] = runs.written[offset + 1] = true;
}

void readWordRuns(const SourceFile& file, WordRuns& runs) {
  // Lives outside the line loop so that a run continues over following lines; -1 means no run has
  // started.
  int nextOffset = -1;
  for (const SourceLine& line : file.lines) {
    const auto tokens = splitTokens(file, line);
    std::size_t i = 0;
    if (!tokens.empty() && tokens[0].text == "words") {
      if (tokens.size() < 2) failAt(file, line.number, "use: words <byte offset>");
      nextOffset = static_cast<int>(parseInteger(file, line.number, tokens[1].text));
      if (nextOffset % 2 != 0) failAt(file, line.number, "runs start at even offsets");
      // Words may follow the offset on the same line.
      i = 2;
    }
    for (; i < tokens.size(); ++i) {
      if (nextOffset < 0) failAt(file, line.number, "a word before the first words line");
      putWord(file, line.number, runs, nextOffset, parseInteger(file, line.number, tokens[i].text));
      nextOffset += 2;
    }
  }
}

void putChoiceEntry(std::vector<std::uint8_t>& image, const MenuTable& menu, const ChoiceSpan& span) {
  if (!span.placed) return;  // no place on the screen: the entry stays 0
  // With 5 entries per field, choice 1 of field 2 is entry 5*2+1 = 11.
  const int entry = menu.table.entriesPerField * span.field + span.choice;
  std::uint8_t* at = &image[menu.table.offset + entry * kChoiceEntryBytes];
  common::writeWord(at, static_cast<std::uint16_t>(attributeOffset(span.row, span.firstColumn)));
  common::writeWord(at + 2, static_cast<std::uint16_t>(attributeOffset(span.row, span.lastColumn)));
  // Both columns belong to the span, hence the 1: columns 17 to 20 give 4 cells.
  common::writeWord(at + 4, static_cast<std::uint16_t>(span.lastColumn - span.firstColumn + 1));
}

}  // namespace

std::vector<std::uint8_t> buildLayoutImage(const SourceFile& tables, const std::vector<ScreenSource>& menuScreens) {
  WordRuns runs;
  readWordRuns(tables, runs);
  std::set<std::string> placed;
  for (const ScreenSource& screen : menuScreens) {
    for (const auto& [menuName, counts] : screen.fieldChoiceCounts) {
      // A second screen for the same menu would overwrite entries of the first, and putChoiceEntry
      // keeps no record of what is written.
      if (!placed.insert(menuName).second) throw SourceError("the menu " + menuName + " is placed by two screens");
    }
    for (const ChoiceSpan& span : screen.choices) putChoiceEntry(runs.image, *findMenuTable(span.menu), span);
  }
  // Without this check a forgotten screen would leave its menu's table all zeros, which looks the
  // same as unplaced choices.
  for (const MenuTable& menu : kMenuTables) {
    if (!placed.contains(std::string(menu.name))) throw SourceError("no screen places the menu " + std::string(menu.name));
  }
  return runs.image;
}

}  // namespace korvo::screentool
