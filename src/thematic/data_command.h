#pragma once
#include "session/session.h"

namespace korvo::thematic {

void dataCommand(Session& session);  // F5 "Data : File, Variable or Ranges?"

}  // namespace korvo::thematic
