#pragma once
// The variable list of a format file: its numeric fields, one per row from
// screen row 3, from which the user picks the variable to load with the
// cursor keys and Enter (Esc leaves it).
#include "session/session.h"

namespace korvo::thematic {

// Build the variable list of the format file named in the loaded variable's
// record: the text screen cleared, the instruction on row 1, the numeric
// items listed (a blank and the item from column 1, at most 23 rows), the
// field kinds kept for reading, screenMode VariableList, row 0 highlighted.
void showVariableList(Session& session);

}  // namespace korvo::thematic
