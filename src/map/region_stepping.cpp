#include "map/region_stepping.h"

namespace korvo::map {

// The labelling of regions fills this in; until then no region is found and
// the cursor stays where it is.
bool stepLabelledRegion(Session&, int) { return false; }

}  // namespace korvo::map
