#include "thematic/data_command.h"

namespace korvo::thematic {

// Data variables are not built yet: F5 does nothing.
void dataCommand(Session&) {}

}  // namespace korvo::thematic
