#include "output/output_commands.h"

namespace korvo::output {

// Shading and the hatch-pattern editor are not built yet: their function keys
// do nothing.
void colorCommand(Session&) {}
void hatchCommand(Session&) {}

void skipNextShadingPass(Session& session) { session.output.skipNextShadingPass = true; }

}  // namespace korvo::output
