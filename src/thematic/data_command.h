#pragma once
// F5, "Data : File, Variable or Ranges?": load a format and data file and show
// the variable list, show the list of the last format file again, or the
// ranges menu.
#include "session/session.h"

namespace korvo::thematic {

void dataCommand(Session& session);

}  // namespace korvo::thematic
