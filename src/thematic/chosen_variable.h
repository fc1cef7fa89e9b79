#pragma once
// Enter on the variable list: the values of the highlighted variable are read
// from the data file into the value array. The main loop calls it before it
// takes the variable's name from the list row as the legend heading.
#include <string_view>

#include "session/session.h"

namespace korvo::thematic {

// The top line after a load given up: a bad data file, or Esc on the list.
inline constexpr std::string_view kLoadAborted =
    "   Data variable load aborted.  Press a function key to start a new function.   ";

// The chosen row is session.shell.menus.variableListRow.
void readChosenVariable(Session& session);

}  // namespace korvo::thematic
