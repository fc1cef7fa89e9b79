#pragma once
// Reading a plot file (the HP-GL that korvo writes) into the drawing of its
// pens.
//
// Understood: in, pn (the pen list), sp (pen stall), pu and pd (with or
// without points), pa (absolute moves and lines), ci (a circle round the
// pen), si (character size in cm), cp (moves by character cells), lb
// (labels ended by character 3); vs (pen speed) and ps (paper size, which
// names the model: ps4 model 1, ps3 model 2) change nothing on paper. Any
// other command is skipped and counted.
//
// A plot file that is not HP-GL, that is cut short (it ends inside a
// command, or before the pen is parked at the origin as the end of every
// whole plot does) or that has coordinates far off the page is refused: the
// reader throws PlotFileError with one line that says where and why.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "plot_drawing.h"

namespace korvo::plotfile {

class PlotFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// model: the plotter model whose page the plot is drawn on; without it the
// paper command of the plot names it, and a plot without one (a plot file)
// is on the page of model 0.
PlotDrawing readPlot(std::string_view hpgl, std::optional<int> model = std::nullopt);

}  // namespace korvo::plotfile
