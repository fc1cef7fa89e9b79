/*
 * Keeps the statistics screen in step with range Load and Save, and touches no field while another
 * screen is shown. After a load the new table is drawn first and the counts that belonged to the
 * old one are blanked.
 */
#include "thematic/range_file_screen.h"

#include "shell/screens.h"
#include "thematic/range_fields.h"
#include "thematic/statistics_screen.h"

namespace korvo::thematic {

namespace {

constexpr int kNoDataRow = 24, kAllOthersRow = 25;

// The counts no longer belong to the table: blanked until the next Assign.
void blankSummaryCounts(platform::Display& display) {
  // showRangeTable blanks the counts of rows 4 to 23 only, so these two rows need their own
  // wiping.
  for (const int row : {kNoDataRow, kAllOthersRow}) {
    platform::pokeText(display, row, 2, "    ", shell::kNormalAttribute);
    platform::pokeText(display, row, 7, "    ", shell::kNormalAttribute);
  }
}

}  // namespace

void refreshStatisticsScreenAfterLoad(Session& session) {
  if (!shell::onRangeScreen(session)) return;
  drawRangeSeparator(session);
  showRangeTable(session);
  blankSummaryCounts(session.machine.display);
  showRangeCount(session, shell::kChosenAttribute);
}

bool typedRangeFieldsPassCheck(Session& session) {
  // Cleared even when the screen is not shown, so that an earlier failure does not linger.
  session.thematic.entryError = false;
  if (!shell::onRangeScreen(session)) return true;
  return readRangeFields(session);
}

}  // namespace korvo::thematic
