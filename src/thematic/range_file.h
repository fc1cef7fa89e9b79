#pragma once
// Range files (".ran"): one boundary of the range table per line, from the
// top R(0) down to the bottom R(n), each a printed number (sign blank or "-",
// the free-format digits, one blank) ended by CR LF. On reading, any list of
// numbers separated by line ends or commas loads: k numbers give k - 1 ranges.
// "Korvo.ran" is the workspace copy written at Quit and read at start-up.
#include <string>
#include <string_view>

#include "session/session.h"

namespace korvo::thematic {

// The most boundaries a file may give: 21, for the 20 ranges the menu, the
// screen and the class key have room for. Further numbers are not read.
inline constexpr int kMaxFileBoundaries = 21;

// Load a given base name (start-up: "Korvo").
// The range method becomes "entered by the user"; ".ran" is appended and the
// file probed; while it is missing "Load Data Ranges from : " is asked (an
// empty answer ends without loading). A file of fewer than two numbers is
// bad (error 62, "File Bad:" and the name) and leaves the table and the counts
// shown as they were. True when the file gave a table.
bool loadRangesFromGivenName(Session& session, std::string_view baseName);

// The same at start-up. When the file is the supplied one of the data
// directory (a new workspace), the settings' range method is kept, a file
// without ranges is no fault (nothing is said) and gives as many ranges as
// the settings' range count.
void loadRangesAtStartUp(Session& session, std::string_view baseName);

// Save to a given whole file name (Quit: "Korvo.ran"); no question and no
// overwrite check. Errors abandon the save.
void saveRangesToGivenName(Session& session, std::string_view name);

// The file's text for a range table.
std::string rangeFileText(const RangeTable& ranges);

}  // namespace korvo::thematic
