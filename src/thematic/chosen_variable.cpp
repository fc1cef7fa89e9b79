#include "thematic/chosen_variable.h"

namespace korvo::thematic {

// The data variables are not built yet: choosing one reads no values.
void readChosenVariable(Session&) {}

}  // namespace korvo::thematic
