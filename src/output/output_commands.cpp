/*
 * Records the request in the session and draws nothing itself.
 */
#include "output/output_commands.h"

namespace korvo::output {

void skipNextShadingPass(Session& session) { session.output.skipNextShadingPass = true; }

}  // namespace korvo::output
