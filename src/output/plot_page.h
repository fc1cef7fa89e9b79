#pragma once
// The plot's page geometry: the page of each plotter model and the frames
// that carry the screen's pixels onto it.
//
// Plotter units: the plotter's own coordinates, X rightwards and Y upwards
// from the lower left corner of the page (about 0.025 mm each). The plot maps
// the screen's pixel grid (x 0 to 319 rightwards, y 0 to 199 downwards) onto
// the page by one linear transform, a *frame*:
//   X = x * sx + ox,  Y = oy - y * sy.
// The full frame places the 319 x 199 grid on the placement box of Size; the
// map frame is the same at 70 % and moved aside for the legend when the plot
// layout asks for title and legend (the map, its shading, labels, comments and
// the legend are drawn through it; the frame rectangle and the titles through
// the full frame).
//
#include <string_view>

namespace korvo::output {

// One row of the page table, chosen by the plotter model (a plot file always
// uses model 0).
struct PlotPage {
  float widthUnits = 10290;
  float heightUnits = 7650;
  float charWidthCm = 0.372f;  // base character size before placement and scale
  float charHeightCm = 0.538f;
  std::string_view paperCommand;  // "ps4;", "ps3;" or none
  int stalls = 8;                 // pens the plotter holds at once
  float shiftXUnits = 0;          // origin shift of the model
  float shiftYUnits = 0;
};

// The two entries of the pen-stall table of the layout tables.
struct PenStallTable {
  int entry0 = 8;
  int entry1 = 6;
};

inline constexpr int kPlotterModels = 6;
PlotPage plotPage(int model, bool plotFile, const PenStallTable& stalls);

struct PlotFrame {
  float sx = 1, sy = 1;  // plotter units per pixel
  float ox = 0, oy = 0;  // plotter units of pixel (0, 0)
};

// The placement box of Size, in screen pixels.
struct PlotPlacement {
  int x1 = 0, y1 = 0;
  int width = 319, height = 199;
};

struct PlotGeometry {
  PlotPage page;
  PlotFrame full;    // frame rectangle and titles
  PlotFrame map;     // map, shading, labels, comments, legend
  float mapScale = 1;  // f: 0.7 with title and legend, else 1
  float charWidthCm = 0;   // cw, ch: the page's base size after placement and f
  float charHeightCm = 0;
  // The label transform (its factors differ a little from the map frame's).
  float labelXFactor = 0, labelYFactor = 0;
};

// legendLeft: the legend stands left of the map (the map moves right further).
PlotGeometry plotGeometry(const PlotPage& page, const PlotPlacement& placement, int plotLayout, bool legendLeft);

// A pixel's plotter units through a frame.
inline float plotX(const PlotFrame& frame, float xPixels) { return xPixels * frame.sx + frame.ox; }
inline float plotY(const PlotFrame& frame, float yPixels) { return frame.oy - yPixels * frame.sy; }

}  // namespace korvo::output
