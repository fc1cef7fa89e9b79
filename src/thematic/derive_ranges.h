#pragma once
// Enter on the statistics screen (RangeMenu or RangeValues): the statistics
// are computed again and the class ranges derived by the chosen method, so that
// a change of the options or of typed range values takes effect. The main loop
// beeps after it and hands the key on.
#include "session/session.h"

namespace korvo::thematic {

void deriveRanges(Session& session);

}  // namespace korvo::thematic
