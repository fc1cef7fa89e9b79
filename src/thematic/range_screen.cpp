#include "thematic/range_screen.h"

#include "thematic/statistics_screen.h"

namespace korvo::thematic {

void repaintRangeFields(Session& session) {
  if (statisticsScreenShown(session)) showRangeTable(session);
}

void recolourRangeFields(Session& session) {
  if (statisticsScreenShown(session)) colourTypedFields(session);
}

}  // namespace korvo::thematic
