#include "map/map_commands.h"

namespace korvo::map {

// Labels and the comment buffer are not built yet: F6 does nothing.
void labelCommand(Session&) {}

}  // namespace korvo::map
