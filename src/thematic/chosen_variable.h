#pragma once
// Enter on the variable list: the values of the highlighted variable are read
// from the data file into the value array. The main loop calls it before it
// takes the variable's name from the list row as the legend heading.
#include "session/session.h"

namespace korvo::thematic {

// The chosen row is session.shell.menus.variableListRow.
void readChosenVariable(Session& session);

}  // namespace korvo::thematic
