#pragma once
// The range-value fields of the statistics screen, as the ranges menu needs
// them repainted.
#include "session/session.h"

namespace korvo::thematic {

// Repaints the range-value fields for the current rangeCount and the range
// basis and method of the ranges menu (settings words 24 and 25): the fields
// that can be typed into in the input colour, the others in the normal colour,
// the rows past the last range blanked. Called by the ranges menu after the
// range count or field 0 or 1 changed.
void repaintRangeFields(Session& session);

}  // namespace korvo::thematic
