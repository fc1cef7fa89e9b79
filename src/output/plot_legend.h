#pragma once
// The plotted legend: a column (or a bar) of boxes, one per class and one each
// for All Others and No Data where they are shaded, with the class bounds
// beside them, headed by the legend heading; in the map frame's pixels, the
// origin 330 pixels right of the map's left edge (legend right) or 120 left
// of it (legend left).
//
// Vertical: boxes 46 x 8 pixels down from the origin, 8 pixels apart or, with
// the legend spacing on, spread over the page height. Horizontal: a bar 46
// pixels wide ending at the origin + 46, of equal parts running leftwards,
// 8 x L pixels high (L the legend bar rows), each part's text below the bar
// at the right with a leader line from the part's bottom centre.
//
// The box outlines, the heading and the texts go in the legend pen; each box's
// fill, with its entry's pattern, goes family by family in the family's pen.
#include <string>

#include "output/plot_run.h"
#include "session/session.h"

namespace korvo::output {

// Runs in every pen pass of a shaded plot with title and legend.
void plotLegend(Session& session, PlotRun& run);

// The text of class j (1 = the lowest) of N classes with bounds R(0) >= ... >= R(N):
// lower bound R(N - j + 1) " to " upper bound R(N - j), each in free format,
// one longer than 9 characters keeping its first 5 and last 4, "%" appended
// (style 2) or "$" after the sign position (style 1).
std::string plottedClassText(const Session& session, int classFromBottom);

}  // namespace korvo::output
