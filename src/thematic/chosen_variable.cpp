#include "thematic/chosen_variable.h"

#include <algorithm>

#include "common/io_error.h"
#include "shell/cursor.h"
#include "shell/errors.h"
#include "shell/screens.h"
#include "thematic/record_check.h"
#include "thematic/variable_files.h"

namespace korvo::thematic {

namespace {

constexpr int kDataFile = 2;
constexpr std::string_view kReadingData =
    "                                  Reading data                                  ";
constexpr std::string_view kLoaded =
    "Data variable successfully loaded. Press a function key to start a new function.";
constexpr std::string_view kRecordsDropped =
    "Loaded; the records past 5252 do not fit and were left out. Press a function key";

// One record: every field read by its kind; the text of field 0 checked
// against the region's name; the chosen field stored as region n's value.
// Returns false when the user aborted at the out-of-order warning.
bool readRecord(Session& session, int chosenItem, int& n) {
  auto& files = session.machine.files;
  auto& variable = session.thematic.variable;
  bool goOn = true;
  for (int j = 0; j < static_cast<int>(variable.textFields.size()); ++j) {
    if (variable.textFields[static_cast<std::size_t>(j)]) {
      const std::string text = files.readItem(kDataFile);
      if (!checkRecordOrder(session, j, n, text)) goOn = false;
    } else if (j == chosenItem) {
      const float value = readNumericItem(files, kDataFile);
      if (isValueIndex(n)) putValue(session.thematic.values, value, n);
      else ++variable.droppedRecords;
      ++n;
    } else {
      readNumericItem(files, kDataFile);
    }
  }
  return goOn;
}

// Reads the records until the file ends or the user aborts; n counts them.
void readRecords(Session& session, int chosenItem, int& n) {
  auto& files = session.machine.files;
  files.close(kDataFile);
  files.open(kDataFile, session.thematic.variable.dataFileName, platform::FileMode::Input);
  files.limitLines(kDataFile, platform::FileSystem::kMaxLineLength);
  while (!files.atEnd(kDataFile) && session.thematic.variableLoaded) {
    if (!readRecord(session, chosenItem, n)) session.thematic.variableLoaded = false;
  }
}

std::string_view outcomeMessage(const Session& session) {
  if (!session.thematic.variableLoaded) return kLoadAborted;
  return session.thematic.variable.droppedRecords > 0 ? kRecordsDropped : kLoaded;
}

}  // namespace

void readChosenVariable(Session& session) {
  auto& variable = session.thematic.variable;
  const int row = session.shell.menus.variableListRow;
  // An empty list (a format file without a numeric field) has nothing to read.
  if (row < 0 || row >= static_cast<int>(variable.listItems.size())) return;
  if (!shell::probe(session, variable.dataFileName)) return;
  shell::setVariableListActive(session, false);
  auto& display = session.machine.display;
  platform::pokeText(display, 1, 1, kReadingData, shell::kBlinkingAttribute);
  const int chosenItem = variable.listItems[static_cast<std::size_t>(row)];
  const int regionCount = std::clamp(session.map.mapSet.globalRegionCount, 0, map::kMaxRegions);
  fillValues(session.thematic.values, 0, regionCount, kNoDataMarker);
  variable.droppedRecords = 0;
  session.thematic.variableLoaded = true;
  int n = 0;
  const bool readWhole = shell::runRoutine(session, variable.dataFileName, [&] {
    // A retry reads the file again from its start.
    n = 0;
    variable.droppedRecords = 0;
    readRecords(session, chosenItem, n);
  });
  // A data file cut short inside a record is a bad file: after the error
  // handler's message the load counts as aborted.
  if (!readWhole) session.thematic.variableLoaded = false;
  session.machine.files.close(kDataFile);
  variable.recordCount = std::min(n, kValueArrayEntries);
  variable.lastRecordIndex = variable.recordCount - 1;
  session.thematic.rangeTextsOn = false;
  platform::pokeText(display, 1, 1, outcomeMessage(session), shell::kCurrentAttribute);
  shell::enterScreenMode(session, shell::ScreenMode::TextScreen);
}

}  // namespace korvo::thematic
