#include "thematic/range_file_screen.h"

namespace korvo::thematic {

// The statistics screen is not built yet: there is nothing on it to refresh,
// and no typed fields to check.
void refreshStatisticsScreenAfterLoad(Session&) {}
bool typedRangeFieldsPassCheck(Session&) { return true; }

}  // namespace korvo::thematic
