#pragma once
// Shading: every region symbolised by the class of its value. A class (and
// the groups All Others and No Data, when they are to be shaded) has a pattern
// in the class key; the pattern gives up to two families of hatch lines, or,
// by the dot method, the colour of dots whose number follows the value.
//
// The shading pass is a map pass: each region's outline is drawn as drawing
// does, then a closed outline on the screen is filled, family 1 then family 2,
// and its outline drawn again on top. Axis-parallel hatching on the plain
// four-colour card goes through the kit's area fill (which paints both
// families at once). Hatching on the screen ends with the outlines of every
// region drawn once more over all the fills (OutlineLayer). While a plot is
// produced (a sink given) only the families and dots of the sink's pen are
// filled, with the plot density factor applied to the spacing; the outlines
// are the outline pass's business then.
#include <optional>

#include "map/plot_hook.h"
#include "output/outline_layer.h"
#include "session/session.h"

namespace korvo::output {

// The pattern a value is shaded with, or nothing when it is left unshaded
// (All Others or No Data with its switch on "leave unshaded"). A key entry
// outside 0 to 300 is taken as pattern 0.
std::optional<int> patternOfValue(const Session& session, float value);

// One region of the store (the shading operation of the map pass).
void shadeRegion(Session& session, int regionIndex, int globalOffset, const map::PlotSink* plotSink);
// The same, the rows of the region as drawn kept in `outlines` when given.
void shadeRegion(Session& session, int regionIndex, int globalOffset, const map::PlotSink* plotSink,
                 OutlineLayer* outlines);

// The map is drawn without its shading (a zoom, a map load): the plot leaves
// the shading and the legend out until F7 shades the map again.
void shadingTakenOff(Session& session);

// The spacing factor of the plot's hatch lines: the pattern table's factor of
// the Options density choice (1 for a choice or factor out of range). The
// screen's hatch takes factor 1.
float plotSpacingFactor(const Session& session);

// The map pass over all regions with the shading operation; false when a read
// failed. Hidden code 243 makes the next shading of the screen skip its pass,
// once.
bool shadeAllRegions(Session& session, const map::PlotSink* plotSink = nullptr);

}  // namespace korvo::output
