/*
 * Reads the range bounds back from the text screen, which itself serves as the input buffer, into
 * the range table. Bounds are taken from the top down and each is tested as soon as it is stored;
 * the first wrong one is marked on the screen and ends the reading.
 */
#include "thematic/range_fields.h"

#include <algorithm>

#include "common/number_format.h"
#include "shell/beep.h"
#include "shell/cursor.h"
#include "shell/screens.h"
#include "shell/settings_words.h"

namespace korvo::thematic {

namespace {

constexpr int kFieldWidth = 10;
constexpr std::string_view kErrorMark = "\xC4\xC4 Range Value Error \xC4\xC4\xC4";
constexpr int kErrorRow = 3, kErrorColumn = 12;

struct FieldPlace {
  int row;
  int column;
};

// The bottom bound shares the row of the last range, in the left column: with n = 5, bound 4 is at
// row 8, column 25 and bound 5 at row 8, column 12.
FieldPlace fieldPlace(int p, int n) { return p < n ? FieldPlace{p + 4, 25} : FieldPlace{n + 3, 12}; }

std::string fieldText(platform::Display& display, FieldPlace at) {
  return platform::textFromScreen(display, at.row, at.column, kFieldWidth);
}

bool wrongValue(const Session& session, int p, int n) {
  const auto& R = session.thematic.ranges.bounds;
  const auto at = [&](int i) { return R[static_cast<std::size_t>(i)]; };
  // Both tests compare with bounds already read in this pass, which is why p has to rise from 0.
  if (shell::rangeMethod(session) == shell::RangeMethod::EnteredByUser && p > 0 && at(p) > at(p - 1)) return true;
  return shell::rangeBasis(session) == shell::RangeBasis::EnteredByUser && p == n && at(n) > at(0);
}

void markEntryError(Session& session, int p, FieldPlace at, const std::string& text) {
  auto& display = session.machine.display;
  platform::pokeText(display, kErrorRow, kErrorColumn, kErrorMark, shell::kBlinkingAttribute);
  session.thematic.entryError = true;
  shell::beep(session);
  // The mode is tested before enterRangeValueField, which makes RangeValues the current one.
  if (session.shell.screen.screenMode == shell::ScreenMode::RangeMenu)
    shell::paintFieldChoice(session, shell::kChosenAttribute);
  shell::enterRangeValueField(session, p);
  platform::pokeText(display, at.row, at.column, text, shell::kBlinkingAttribute);
  platform::locate(display, at.row, at.column);
  display.cursorVisible = true;
}

}  // namespace

bool readRangeFields(Session& session) {
  auto& ranges = session.thematic.ranges;
  const int n = std::clamp(ranges.rangeCount, 1, kMaxRanges);
  for (int p = 0; p <= n; ++p) {
    const FieldPlace at = fieldPlace(p, n);
    const std::string text = fieldText(session.machine.display, at);
    ranges.bounds[static_cast<std::size_t>(p)] = common::leadingNumber(" " + text);
    if (wrongValue(session, p, n)) {
      markEntryError(session, p, at, text);
      return false;
    }
  }
  return true;
}

}  // namespace korvo::thematic
