#include "thematic/range_screen.h"

namespace korvo::thematic {

// The statistics screen (range table display) fills this in; until it exists
// the ranges menu has no range-value fields to repaint.
void repaintRangeFields(Session&) {}

}  // namespace korvo::thematic
