/*
 * Lets the user choose a pattern for each shaded entry on a picture of all patterns. The chart is
 * loaded once, then each entry runs its own key loop, and the legend is redrawn when the last one
 * is done. Choices go straight into the session's class key as the cursor moves, so leaving early
 * keeps every move made so far. The cursor is drawn by exclusive or, which means each drawing must
 * be paired with an erasing on the same cell.
 */
#include "output/pattern_editor.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/number_format.h"
#include "map/screen_image.h"
#include "output/legend.h"
#include "platform/display.h"
#include "shell/colour_names.h"
#include "shell/errors.h"
#include "shell/help_command.h"
#include "shell/screens.h"
#include "shell/settings_words.h"

namespace korvo::output {

namespace {

namespace scan = platform::scan;

constexpr int kCursorPixel = 3;
constexpr int kHoleTop = 3, kHoleBottom = 8, kHoleLeft = 4, kHoleRight = 11;
constexpr std::size_t kEntryTextWidth = 30;
constexpr int kColourNameColumn = 27;

// Pixel value 3 inverts both bits of the chart's pixels, turning 1 into 2, while the zeros of the
// hole leave the pattern visible. The hole is 8 pixels wide and 6 high.
platform::PixelBlock cursorBlock() {
  platform::PixelBlock block;
  block.width = kChartCellWidth;
  block.height = kChartCellHeight;
  block.pixels.assign(static_cast<std::size_t>(block.width * block.height), kCursorPixel);
  for (int y = kHoleTop; y <= kHoleBottom; ++y) {
    for (int x = kHoleLeft; x <= kHoleRight; ++x) block.pixels[static_cast<std::size_t>(y * block.width + x)] = 0;
  }
  return block;
}

// Draws or erases (the same: exclusive or) the cursor on the pattern's cell.
void toggleCursor(Session& session, int pattern) {
  static const platform::PixelBlock block = cursorBlock();
  const ChartCell cell = chartCell(pattern);
  auto& display = session.machine.display;
  shell::inEveryBank(session, [&](bool) { platform::putBlock(display, cell.x, cell.y, block, platform::PutMode::Xor); });
}

void printAt(Session& session, int column, const std::string& text) {
  auto& display = session.machine.display;
  shell::inEveryBank(session, [&](bool) {
    platform::locate(display, 1, column);
    platform::printText(display, text);
  });
}

// Only the colour of family 1 is named, even if the pattern has a second family.
void showColourName(Session& session, int pattern) {
  const HatchPattern decoded = decodePattern(session.output.patternTable, pattern);
  printAt(session, kColourNameColumn, "is " + std::string(shell::colourName(decoded.family1.colour)));
}

std::vector<int> editedEntries(const Session& session) {
  std::vector<int> entries;
  // The second condition keeps class numbers below the All Others entry, whatever the range count.
  for (int j = 1; j <= session.thematic.ranges.rangeCount && j < kAllOthersEntry; ++j) entries.push_back(j);
  if (shell::allOthersShaded(session)) entries.push_back(kAllOthersEntry);
  if (shell::noDataShaded(session)) entries.push_back(kNoDataEntry);
  return entries;
}

std::string chartFile(const Session& session) { return shell::secondBankPresent(session) ? "KorvoPCI.Pic" : "KorvoIBM.Pic"; }

enum class EntryEnd { Next, Leave };

EntryEnd editEntry(Session& session, int entry) {
  // This is a reference into the class key, so each assignment below changes the stored pattern at
  // once.
  auto& key = session.output.classKey.patterns[static_cast<std::size_t>(entry)];
  // An entry off the chart (read from a key file) starts on pattern 0.
  key = static_cast<std::int16_t>(patternOfKeyNumber(key));
  printAt(session, 1, entryText(session, entry));
  // The entry text fills columns 1 to 30 and the colour name starts at column 27, so the name has
  // to be printed second.
  showColourName(session, key);
  toggleCursor(session, key);
  for (;;) {
    const platform::Key pressed = platform::waitKey(session.machine.host);
    if (pressed == platform::Key::typed(platform::chr::kEnter)) {
      // Removing the cursor leaves the chart unmarked for the next entry.
      toggleCursor(session, key);
      return EntryEnd::Next;
    }
    // The cursor is left standing here, as the caller goes on to the help screen.
    if (pressed == platform::Key::typed(platform::chr::kEsc)) return EntryEnd::Leave;
    // Cursor keys arrive as two codes, of which the last is the scan code; other keys are ignored.
    if (pressed.length != 2) continue;
    const int moved = movedPattern(key, pressed.last());
    if (moved == key) continue;
    // The old cell must be erased before the key changes, or the cursor would stay there and the
    // next toggle would miss it.
    toggleCursor(session, key);
    key = static_cast<std::int16_t>(moved);
    toggleCursor(session, key);
    showColourName(session, key);
  }
}

}  // namespace

ChartCell chartCell(int pattern) {
  return {(pattern % kChartColumns) * kChartCellWidth, (pattern / kChartColumns) * kChartCellHeight + kChartTop};
}

int movedPattern(int pattern, int scanCode) {
  // Each step returns the pattern unchanged at its edge. The diagonal keys combine two such steps,
  // so at an edge they still move along it: Home on pattern 5 cannot go up but goes left to 4.
  const auto up = [](int p) { return p / kChartColumns > 0 ? p - kChartColumns : p; };
  const auto down = [](int p) { return p / kChartColumns < kChartRows - 1 ? p + kChartColumns : p; };
  const auto left = [](int p) { return p % kChartColumns > 0 ? p - 1 : p; };
  const auto right = [](int p) { return p % kChartColumns < kChartColumns - 1 ? p + 1 : p; };
  switch (scanCode) {
    case scan::kUp: return up(pattern);
    case scan::kDown: return down(pattern);
    case scan::kLeft: return left(pattern);
    case scan::kRight: return right(pattern);
    case scan::kHome: return left(up(pattern));
    case scan::kPgUp: return right(up(pattern));
    case scan::kEnd: return left(down(pattern));
    case scan::kPgDn: return right(down(pattern));
    default: return pattern;
  }
}

std::string entryText(const Session& session, int entry) {
  std::string text;
  if (entry == kAllOthersEntry) {
    text = " `All Others' ";
  } else if (entry == kNoDataEntry) {
    text = "` No Data' ";
  } else {
    const auto& ranges = session.thematic.ranges;
    const int n = ranges.rangeCount;
    // Range texts are numbered from the top class: with four classes, entry 4 has text 0 and entry
    // 1 has text 3.
    const int textNumber = n - entry;
    if (session.thematic.rangeTextsOn && textNumber >= 0 && textNumber < thematic::kMaxRanges) {
      const auto& rangeText = session.thematic.rangeTexts[static_cast<std::size_t>(textNumber)];
      text.assign(rangeText.begin(), rangeText.end());
      std::replace(text.begin(), text.end(), '\0', ' ');
      text.resize(kEntryTextWidth, ' ');
      return text.substr(0, kEntryTextWidth);
    }
    // The clamp keeps the index within 0 to n. Entry 1 of four classes runs from bound 4 to bound
    // 3.
    const auto bound = [&](int k) { return ranges.bounds[static_cast<std::size_t>(std::clamp(k, 0, n))]; };
    text = common::freeNumber(bound(n - entry + 1)) + " to" + common::freeNumber(bound(n - entry));
  }
  // The fixed length lets each text overwrite the whole of the one before it.
  text.resize(kEntryTextWidth, ' ');
  return text.substr(0, kEntryTextWidth);
}

void patternEditor(Session& session) {
  shell::showMapScreen(session);
  const std::string chart = chartFile(session);
  // Without the chart the editor ends before any entry of the class key is changed.
  if (!shell::probe(session, chart)) return;
  map::loadPicture(session, chart);
  for (const int entry : editedEntries(session)) {
    if (editEntry(session, entry) == EntryEnd::Leave) {
      shell::showHelpScreen(session, 1);
      return;
    }
  }
  // This call is explicit because the legend drawing shows the map screen only from another mode,
  // and the editor is already in that mode.
  shell::showMapScreen(session);
  drawLegendAndTitles(session);
}

}  // namespace korvo::output
