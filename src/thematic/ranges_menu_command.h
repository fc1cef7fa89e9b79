#pragma once
// F5 "R": "Ranges : Assign, Text, Load or Save?".
#include "session/session.h"

namespace korvo::thematic {

void rangesMenuCommand(Session& session);

}  // namespace korvo::thematic
