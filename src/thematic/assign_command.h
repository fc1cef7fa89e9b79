#pragma once
// Assign (F5 "R" "A", and Enter on the statistics screen): the typed bounds
// read and checked when they are in use, "Sorting data" on row 1 while the
// statistics are computed, then the statistics screen with the statistics,
// the range table and its counts, and the ranges menu's option cursor.
#include "session/session.h"

namespace korvo::thematic {

void assignCommand(Session& session);

}  // namespace korvo::thematic
