#pragma once
// A plot file read: what the pens drew, in the order they drew it, on the
// page of the plotter model the plot was made for.
//
// Plotter units: the plotter's own coordinates, X rightwards and Y upwards
// from its origin, 0.025 mm each. The page runs from the origin to the
// model's page size plus its origin shift (a plot file is raised by 300
// units), so that everything the model draws falls on it.
//
// Pen groups: a plotter holds only a few pens at once, so a plot of more
// colours is drawn group by group; each group starts by parking the pen
// ("sp0") and numbers its stalls from 1 again. The pen list ("pn", the
// colour numbers of every pen in ascending order) names the colour of the
// first group's stall 1, 2, ..., then of the next group's, and so on.
#include <cstddef>
#include <string>
#include <vector>

namespace korvo::plotfile {

inline constexpr double kMillimetresPerUnit = 0.025;

struct PlotPoint {
  float x = 0, y = 0;  // plotter units
};

// A label as the plotter letters it: from the pen's position, one character
// cell (1.5 character widths) after another, in the character size in force.
struct PlotLabel {
  PlotPoint at;
  float charWidthUnits = 0;
  float charHeightUnits = 0;
  std::string text;  // code page 437
};

// What one pen drew before the next pen change: lines (a line of one point
// is a dot of the pen) and labels.
struct PenRun {
  int colourNumber = 0;  // 1 to 15; 0 for a pen the pen list does not name
  std::vector<PlotPoint> points;
  std::vector<std::size_t> lineStarts;  // where each line begins in `points`
  std::vector<PlotLabel> labels;
};

struct PlotSheet {
  int model = 0;  // the plotter model of the page table
  float widthUnits = 0;
  float heightUnits = 0;
};

struct PlotDrawing {
  PlotSheet page;
  std::vector<PenRun> runs;
  std::vector<int> penList;
  int unknownCommands = 0;
  std::vector<std::string> unknownNames;  // each once, in the order met
};

}  // namespace korvo::plotfile
