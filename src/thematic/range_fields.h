#pragma once
// The range-value fields of the statistics screen read back into the range
// table, with the check of typed bounds.
#include "session/session.h"

namespace korvo::thematic {

// Read the range fields: for p = 0 to n the field's 10 characters, behind a
// blank, converted to a real (its leading number, 0 if none) into R(p). A
// value is wrong when the method is "entered by the user", p > 0 and
// R(p) > R(p - 1), or when the basis is "entered by the user", p = n and
// R(n) > R(0). At the first wrong value the error is marked (" Range Value
// Error " over the separator, blinking), the entry-error flag set, the field
// made current in RangeValues and shown blinking with the cursor at its start,
// and reading stops: R(0) to R(p) keep what was read, the later boundaries
// their old values. Returns false on an error.
bool readRangeFields(Session& session);

}  // namespace korvo::thematic
