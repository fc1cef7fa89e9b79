#include "output/output_commands.h"

namespace korvo::output {

// Plotting, shading and the hatch-pattern editor are not built yet: their
// function keys do nothing.
void plotCommand(Session&) {}
void colorCommand(Session&) {}
void hatchCommand(Session&) {}

}  // namespace korvo::output
