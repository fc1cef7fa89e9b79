#pragma once
// "Configure : Size, Device or Options?": where the plot goes on the page
// (Size), what it is plotted to and how (the Device screen), and the colours,
// layout and texts of the plotted and displayed map (the Options screen). The
// two screens are field menus; the main loop moves between their fields and
// the choices live in the settings block.
#include "session/session.h"

namespace korvo::output {

void configureCommand(Session& session);

// The three answers.
void deviceScreen(Session& session);
void optionsScreen(Session& session);
void sizePlacement(Session& session);

}  // namespace korvo::output
