#pragma once
// A layer across the 180th meridian (the Aleutians and Guam with the rest of
// the United States, the east of Russia) spans almost 360 degrees of
// longitude and comes out as a thin strip. Shifting the longitudes west of
// Greenwich by 360 (a Pacific-centred map, longitudes 0 to 360) joins its
// two ends; it is done when it makes the layer's span at most half of what
// it was, which a layer that also crosses Greenwich never gains.
#include <optional>
#include <vector>

#include "import_model.h"

namespace korvo::importer {

struct LongitudeSpans {
  double asRead = 0;   // degrees of longitude the layer spans as read
  double shifted = 0;  // and with the longitudes west of Greenwich shifted
};

// The spans when the shift narrows the layer enough to be made; nothing
// otherwise (or for a layer without coordinates).
std::optional<LongitudeSpans> pacificShiftSpans(const std::vector<ImportedFeature>& features);

// Adds 360 to every longitude below 0.
void shiftWestLongitudes(std::vector<ImportedFeature>& features);

}  // namespace korvo::importer
