#pragma once
// Labels as text elements of an SVG page (the labels of --text), for editing
// in a drawing program: each in a monospaced font, stretched to its
// character cells, its capitals as high as the character height. Cairo
// writes SVG text as shapes, so these elements are put into its page after
// the drawing.
#include <cstdint>
#include <string>

#include "plot_drawing.h"

namespace korvo::plotfile {

inline constexpr float kCellWidthsOfLabel = 1.5f;

// The monospaced font's proportions at size 1.
struct TextFontShape {
  double capHeightPerSize = 0.73;
  double advancePerSize = 0.6;
};

struct SvgText {
  PlotSheet page;
  std::string elements;
};

void addSvgLabels(SvgText& text, const PenRun& run, std::uint32_t ink, const TextFontShape& shape);
// Puts the elements at the end of the SVG page in `svg`.
void insertSvgText(std::string& svg, const SvgText& text);

}  // namespace korvo::plotfile
