/*
 * Draws the range table, its counts and the statistics from the session's thematic state at fixed
 * rows and columns. The settings' range basis and method decide which bounds get the input colour.
 * Drawing the table wipes the counts beside it, so showRangeCounts has to come after
 * showRangeTable. colourTypedFields compares with the colours already on the display and so needs
 * the fields drawn before it.
 */
#include "thematic/statistics_screen.h"

#include <algorithm>

#include "common/number_format.h"
#include "common/text.h"
#include "shell/screens.h"
#include "shell/settings_words.h"

namespace korvo::thematic {

namespace {

using shell::kChosenAttribute;
using shell::kNormalAttribute;

constexpr int kFieldWidth = 10;
constexpr int kMaxFreeTextInField = 9;
constexpr int kTopColumn = 25;
constexpr int kBottomColumn = 12;
constexpr int kFirstRangeRow = 4;
constexpr int kLastRangeRow = 23;
constexpr int kAllCountColumn = 2;
constexpr int kWindowCountColumn = 7;
constexpr int kRangeCountRow = 8, kRangeCountColumn = 63;
constexpr std::string_view kRangeCountFormat = "      ###        ";
constexpr std::string_view kCountFormat = "####";
// Spans columns 12 to 34: the bottom field, the word at columns 23 and 24, and the top field.
constexpr std::string_view kEmptyRangeRow = "           to          ";
constexpr std::string_view kEmptyCountColumns = "    \xB3    ";
constexpr int kSeparatorRow = 3, kSeparatorColumn = 12, kSeparatorLength = 24;
constexpr char kHorizontalLine = '\xC4';

// Where the statistics of a record stand: the all-regions record from row 14,
// the window's from row 20.
constexpr int kAllRegionsFirstRow = 14;
constexpr int kWindowFirstRow = 20;
constexpr int kNameColumn = 60;
constexpr int kLeftValueColumn = 46, kRightValueColumn = 66, kModalityColumn = 70;
constexpr int kLeftValueWidth = 14, kRightValueWidth = 15;
constexpr int kNoDataRow = 24, kAllOthersRow = 25;
constexpr std::size_t kNameLength = 17;

void put(platform::Display& display, int row, int column, std::string_view text,
         std::uint8_t attribute = kNormalAttribute) {
  platform::pokeText(display, row, column, text, attribute);
}

// Either setting frees the two ends, R(0) and R(n), while the breaks between them follow the
// method alone.
bool typedBounds(const Session& session) {
  return shell::rangeBasis(session) == shell::RangeBasis::EnteredByUser ||
         shell::rangeMethod(session) == shell::RangeMethod::EnteredByUser;
}

bool typedBreaks(const Session& session) { return shell::rangeMethod(session) == shell::RangeMethod::EnteredByUser; }

// At most 20, so the last range stays on row 23 and R(n) inside the bounds array.
int shownRangeCount(const Session& session) { return std::clamp(session.thematic.ranges.rangeCount, 1, kMaxRanges); }

float boundAt(const Session& session, int p) { return session.thematic.ranges.bounds[static_cast<std::size_t>(p)]; }

// The offset of a cell's attribute byte in text screen memory.
int attributeOffset(int row, int column) { return 2 * ((row - 1) * platform::kTextColumns + (column - 1)) + 1; }

std::string countText(int count) { return common::fieldFormat(kCountFormat, count); }

std::string shortName(std::string_view name) { return common::withoutTrailingBlanks(name.substr(0, kNameLength)); }

void blankValueFields(platform::Display& display, int firstRow) {
  // Printed numbers differ in length, so without this a short value would leave the tail of a
  // longer one standing.
  for (int row = firstRow + 1; row <= firstRow + 4; ++row) {
    put(display, row, kLeftValueColumn, std::string(kLeftValueWidth, ' '));
    put(display, row, kRightValueColumn, std::string(kRightValueWidth, ' '));
  }
}

void showRecord(platform::Display& display, const Statistics& record, int firstRow, const std::string& name) {
  using common::printedNumber;
  blankValueFields(display, firstRow);
  put(display, firstRow, kNameColumn, std::string(platform::kTextColumns - kNameColumn + 1, ' '));
  put(display, firstRow, kNameColumn, name);
  put(display, firstRow + 1, kLeftValueColumn, printedNumber(record.maximum));
  put(display, firstRow + 1, kRightValueColumn, printedNumber(record.minimum));
  put(display, firstRow + 2, kLeftValueColumn, printedNumber(record.mean));
  put(display, firstRow + 2, kRightValueColumn, printedNumber(record.standardDeviation));
  put(display, firstRow + 3, kLeftValueColumn, printedNumber(record.median));
  // A greatest frequency of 1 means that no value occurs twice, so there is no mode to show. A
  // record without values has frequency 0 and takes the other path, showing its zeros.
  const bool single = record.maxFrequency == 1;
  put(display, firstRow + 3, kRightValueColumn, single ? std::string(" None") : printedNumber(record.mode));
  put(display, firstRow + 4, kLeftValueColumn, common::printedInteger(record.regionCount));
  put(display, firstRow + 4, kRightValueColumn, single ? std::string(13, ' ') : printedNumber(record.maxFrequency));
  // Column 70 lies inside the frequency's field, columns 66 to 80, so this must be written after
  // it.
  if (!single) put(display, firstRow + 4, kModalityColumn, modalityText(record.modeCount));
}

}  // namespace

std::string numberFieldText(float value) {
  std::string text = common::freeNumber(value);
  // Keeping the last four characters saves an exponent: " 1.234567E-05" becomes " 1.234E-05", its
  // middle digits dropped without rounding. A text of exactly 10 characters comes out unchanged,
  // as 6 + 4.
  if (static_cast<int>(text.size()) > kMaxFreeTextInField) text = text.substr(0, 6) + text.substr(text.size() - 4);
  text.resize(kFieldWidth, ' ');
  return text;
}

std::string modalityText(int modeCount) {
  if (modeCount == 1) return "Unimodal";
  if (modeCount == 2) return "Bimodal";
  // Also taken for 0, the count of a record without values.
  return common::printedInteger(modeCount) + "-Modal";
}

void showRangeBounds(Session& session, std::uint8_t ends) {
  auto& display = session.machine.display;
  const int n = shownRangeCount(session);
  const std::uint8_t breaks = typedBreaks(session) ? kChosenAttribute : kNormalAttribute;
  put(display, kFirstRangeRow, kTopColumn, numberFieldText(boundAt(session, 0)), ends);
  put(display, n + 3, kBottomColumn, numberFieldText(boundAt(session, n)), ends);
  // Each inner bound is shown twice: with n = 3, R(1) is the top of range 1 on row 5 and the
  // bottom of range 0 on row 4. Only the top one can take the input colour. With n = 1 the loop
  // does nothing.
  for (int k = 1; k <= n - 1; ++k) {
    put(display, k + kFirstRangeRow, kTopColumn, numberFieldText(boundAt(session, k)), breaks);
    put(display, k + 3, kBottomColumn, numberFieldText(boundAt(session, k)));
  }
}

void showRangeTable(Session& session) {
  const int n = shownRangeCount(session);
  showRangeBounds(session, typedBounds(session) ? kChosenAttribute : kNormalAttribute);
  // With 20 ranges the loop starts at row 24 and blanks nothing.
  for (int row = n + kFirstRangeRow; row <= kLastRangeRow; ++row)
    put(session.machine.display, row, kBottomColumn, kEmptyRangeRow);
  // All rows are wiped, those of live ranges too, since the counts may belong to earlier bounds.
  for (int row = kFirstRangeRow; row <= kLastRangeRow; ++row)
    put(session.machine.display, row, kAllCountColumn, kEmptyCountColumns);
}

void colourTypedFields(Session& session) {
  const int n = shownRangeCount(session);
  for (int p = 0; p <= n; ++p) {
    const bool typed = p == 0 || p == n ? typedBounds(session) : typedBreaks(session);
    // R(n) has no range below it to be the top of, so it uses the last range's bottom field: with
    // n = 5, row 8, column 12.
    const int row = p < n ? p + kFirstRangeRow : n + 3;
    const int column = p < n ? kTopColumn : kBottomColumn;
    // The first cell's colour stands for the whole field.
    const bool shownTyped = platform::textAttributeAt(session.machine.display, row, column) != kNormalAttribute;
    // A field that already agrees is left alone, which also keeps a wrong value blinking.
    if (typed == shownTyped) continue;
    shell::setFieldAttribute(session, attributeOffset(row, column), attributeOffset(row, column + kFieldWidth - 1),
                             typed ? kChosenAttribute : kNormalAttribute);
  }
}

void showRangeCounts(Session& session) {
  const auto& state = session.thematic;
  for (int k = 0; k < shownRangeCount(session); ++k) {
    const auto index = static_cast<std::size_t>(k);
    put(session.machine.display, k + kFirstRangeRow, kAllCountColumn, countText(state.allRegions.rangeCounts[index]));
    put(session.machine.display, k + kFirstRangeRow, kWindowCountColumn, countText(state.window.rangeCounts[index]));
  }
}

void showRangeCount(Session& session, std::uint8_t attribute) {
  put(session.machine.display, kRangeCountRow, kRangeCountColumn,
      common::fieldFormat(kRangeCountFormat, shownRangeCount(session)), attribute);
}

void showStatistics(Session& session) {
  auto& display = session.machine.display;
  const auto& state = session.thematic;
  // Both records describe the same variable, so one shortened name heads the two blocks.
  const std::string name = shortName(session.shell.workspace.variableName);
  showRecord(display, state.allRegions, kAllRegionsFirstRow, name);
  showRecord(display, state.window, kWindowFirstRow, name);
  put(display, kNoDataRow, kAllCountColumn, countText(state.allRegions.noDataCount));
  put(display, kNoDataRow, kWindowCountColumn, countText(state.window.noDataCount));
  put(display, kAllOthersRow, kAllCountColumn, countText(state.allRegions.allOthersCount));
  put(display, kAllOthersRow, kWindowCountColumn, countText(state.window.allOthersCount));
  showRangeCount(session, kNormalAttribute);
}

void drawRangeSeparator(Session& session) {
  put(session.machine.display, kSeparatorRow, kSeparatorColumn, std::string(kSeparatorLength, kHorizontalLine));
}

}  // namespace korvo::thematic
