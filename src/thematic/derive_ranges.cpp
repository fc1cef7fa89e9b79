#include "thematic/derive_ranges.h"

namespace korvo::thematic {

// The statistics are not built yet: Enter derives nothing.
void deriveRanges(Session&) {}

}  // namespace korvo::thematic
