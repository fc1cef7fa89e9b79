#pragma once
// The command line of korvo-plot:
//   korvo-plot PLOTFILE [-o OUTPUT] [--dpi N] [--pen-width MM] [--mono] [--text] [--model N]
// OUTPUT's extension (.svg, .pdf, .png) chooses the kind of file; without
// -o the plot goes into PLOTFILE's name with .svg, beside it.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "plot_canvas.h"

namespace korvo::plotfile {

// A command line that cannot be run; its text is the one-line reason.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlotCommandLine {
  bool help = false;
  bool version = false;
  std::string input;
  std::string output;
  PaperLook look;
  std::optional<int> model;
};

extern const char* const kPlotUsage;

PlotCommandLine parsePlotCommandLine(const std::vector<std::string>& arguments);

}  // namespace korvo::plotfile
