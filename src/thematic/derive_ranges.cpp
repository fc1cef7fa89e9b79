/*
 * Passes the key straight to assignCommand, which does the work.
 */
#include "thematic/derive_ranges.h"

#include "thematic/assign_command.h"

namespace korvo::thematic {

void deriveRanges(Session& session) { assignCommand(session); }

}  // namespace korvo::thematic
