#pragma once
// The histogram keys of the statistics screen: the main loop hands every key
// on RangeMenu or RangeValues here; "G" or "g" shows the histogram of all
// regions, "W" or "w" that of the window, any other key is left alone. The key
// goes on through the pass.
#include "session/session.h"

namespace korvo::thematic {

// typed: the key's character code (0 for an extended key).
void histogramKey(Session& session, int typed);

}  // namespace korvo::thematic
