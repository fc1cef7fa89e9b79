#include "thematic/histogram_keys.h"

namespace korvo::thematic {

// The histograms are not built yet: no key shows one.
void histogramKey(Session&) {}

}  // namespace korvo::thematic
