/*
 * Carries out Assign: checks that a variable is loaded, shows a sorting notice while computeAssign
 * works, then displays the results and starts the ranges menu. If the statistics screen is already
 * up, its typed bounds are read first and its top row is put back after the notice. From any other
 * screen it is built anew from its screen file once the computation is done.
 */
#include "thematic/assign_command.h"

#include <algorithm>
#include <array>

#include "shell/cursor.h"
#include "shell/errors.h"
#include "shell/prompt.h"
#include "shell/screens.h"
#include "shell/settings_words.h"
#include "thematic/assign.h"
#include "thematic/range_fields.h"
#include "thematic/statistics_screen.h"

namespace korvo::thematic {

namespace {

constexpr std::string_view kSortingData =
    "                                  Sorting data                                  ";
constexpr std::string_view kStatisticsScreenFile = "KorvoRan.Men";
constexpr std::size_t kRowBytes = 2 * platform::kTextColumns;

bool typedBoundsInUse(const Session& session) {
  return shell::rangeBasis(session) == shell::RangeBasis::EnteredByUser ||
         shell::rangeMethod(session) == shell::RangeMethod::EnteredByUser;
}

// The statistics screen from its screen file; false when the file is missing
// (the file check has said so).
bool showStatisticsScreenFile(Session& session) {
  shell::showTextScreen(session);
  if (!shell::probe(session, kStatisticsScreenFile)) return false;
  // The tenth character of this name is M, so the screen passes through menuBuffer and replaces
  // what was there.
  shell::showScreenFile(session, kStatisticsScreenFile);
  return true;
}

}  // namespace

void assignCommand(Session& session) {
  if (!session.thematic.variableLoaded) {
    shell::requireData(session);
    return;
  }
  session.thematic.entryError = false;
  // Noted now because the screen mode may change below, and later steps depend on where the
  // command began.
  const bool screenShown = shell::onRangeScreen(session);
  // The fields are read only while they are on the screen. If reading fails, the command ends
  // before the notice or any computation.
  if (screenShown && typedBoundsInUse(session) && !readRangeFields(session)) return;
  auto& display = session.machine.display;
  std::array<std::uint8_t, kRowBytes> topRow{};
  if (session.shell.screen.screenMode == shell::ScreenMode::MapScreen) {
    shell::showTextScreen(session);
  } else {
    // Must precede the notice, which overwrites this row.
    std::copy_n(platform::cpuMemory(display).begin(), kRowBytes, topRow.begin());
  }
  platform::pokeText(display, 1, 1, kSortingData, shell::kBlinkingAttribute);
  if (screenShown) drawRangeSeparator(session);
  computeAssign(session);
  if (screenShown) {
    std::copy(topRow.begin(), topRow.end(), platform::cpuMemory(display).begin());
  } else if (!showStatisticsScreenFile(session)) {
    // The computed results stay, but no menu starts without its screen.
    return;
  }
  showStatistics(session);
  showRangeTable(session);
  showRangeCounts(session);
  shell::startFieldMenu(session, shell::ScreenMode::RangeMenu);
  platform::pokeText(display, 1, 1, " ", shell::kCurrentAttribute);
  // Enter presses made during the sorting would otherwise reach the menu just started.
  session.machine.host.discardWaitingEnterKeys();
}

}  // namespace korvo::thematic
