/*
 * Passes repaint and recolour requests on only while the range screen is shown, so that no other
 * screen is overdrawn.
 */
#include "thematic/range_screen.h"

#include "shell/screens.h"
#include "thematic/statistics_screen.h"

namespace korvo::thematic {

void repaintRangeFields(Session& session) {
  if (shell::onRangeScreen(session)) showRangeTable(session);
}

void recolourRangeFields(Session& session) {
  if (shell::onRangeScreen(session)) colourTypedFields(session);
}

}  // namespace korvo::thematic
