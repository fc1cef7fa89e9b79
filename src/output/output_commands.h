#pragma once
#include "session/session.h"

namespace korvo::output {

void plotCommand(Session& session);   // F2 "Plot : Configure, Plotit or Screen dump?"
void colorCommand(Session& session);  // F7 "Color with : Hatch or Dots?"
void hatchCommand(Session& session);  // F8 "Hatch : Draw, Assign, Load or Save?"

// Hidden code 243: the next shading runs no map pass.
void skipNextShadingPass(Session& session);

}  // namespace korvo::output
