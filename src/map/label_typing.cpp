#include "map/label_typing.h"

namespace korvo::map {

// Labels are not built yet: typing draws nothing and the cursor stays.
void typeLabelCharacter(Session&) {}

}  // namespace korvo::map
