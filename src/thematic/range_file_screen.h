#pragma once
// What range Load and Save do on the statistics screen (RangeMenu or
// RangeValues) when they run while it is shown.
#include "session/session.h"

namespace korvo::thematic {

// After a load: redraws the separator line, the range values without counts,
// the blanked count columns, n and the range method.
void refreshStatisticsScreenAfterLoad(Session& session);

// Before a save: reads and checks the typed range-value fields; false when
// they fail (the save then writes nothing). True when the screen is not shown.
bool typedRangeFieldsPassCheck(Session& session);

}  // namespace korvo::thematic
