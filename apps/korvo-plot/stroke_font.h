#pragma once
// The plotter's lettering: each character of a label drawn from its 8 x 8
// glyph, a glyph dot being a box of an eighth of the character width and
// height, the glyph's foot on the pen's line. Runs of dots along a glyph row
// are one box, so that a letter is a few filled shapes.
#include <vector>

#include "platform/fonts.h"
#include "plot_drawing.h"

namespace korvo::plotfile {

struct UnitBox {
  float left = 0, bottom = 0, right = 0, top = 0;  // plotter units
};

// Appends the boxes of the label's letters to `boxes`.
void labelBoxes(const PlotLabel& label, const platform::Fonts& fonts, std::vector<UnitBox>& boxes);

}  // namespace korvo::plotfile
