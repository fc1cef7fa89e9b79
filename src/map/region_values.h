#pragma once
// What labelling needs of the loaded data variable, without knowing where it
// is kept: whether one is loaded, the value of each global region, and the
// legend's number style for data labels.
#include <span>

#include "map/region_labels.h"
#include "session/session.h"

namespace korvo::map {

bool regionValuesLoaded(const Session& session);
std::span<const float> regionValues(const Session& session);

// The label run of the last labelling (kind and size of F6) with the values
// and the number style as they are now.
LabelRun currentLabelRun(const Session& session);

}  // namespace korvo::map
