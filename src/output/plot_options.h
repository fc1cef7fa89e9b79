#pragma once
// The working values of the plot configuration, derived from the settings
// block: the colours of the map elements, the plot layout and the legend
// layout code (2, plus 1 for a legend left of the map, plus 2 for a
// horizontal bar).
#include "session/session.h"

namespace korvo::output {

// Copies the choices of the two Options field groups (settings words 0 to 10
// and 12 to 22) into OutputState::options.
void applyOptions(Session& session);

// Reads the typed texts of the Options screen back from text screen memory
// (legend heading, title and the two subtitle rows), then applies the options.
// The prompt routine runs it before a question overwrites part of that screen.
void readBackOptions(Session& session);

}  // namespace korvo::output
