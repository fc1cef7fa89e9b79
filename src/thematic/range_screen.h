#pragma once
// The range-value fields of the statistics screen, as the ranges menu needs
// them repainted.
#include "session/session.h"

namespace korvo::thematic {

// Repaints the range-value fields for the current rangeCount and the range
// basis and method of the ranges menu (settings words 24 and 25): the fields
// that can be typed into in the input colour, the others in the normal colour,
// the rows past the last range blanked, the counts blanked. Called by the
// ranges menu after the range count changed.
void repaintRangeFields(Session& session);

// Recolours the range-value fields whose editability the range basis and
// method (settings words 24 and 25) changed: a field that became typed takes
// the input colour, one that stopped being typed the normal colour; the others,
// the bounds and the counts stay as they are shown. Called by the ranges menu
// after field 0 or 1 changed, and by range Load, which makes the method typed.
void recolourRangeFields(Session& session);

}  // namespace korvo::thematic
