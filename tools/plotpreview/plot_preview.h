#pragma once
// A picture of a plot file: the HP-GL that korvo writes, drawn as the pens
// would draw it on white paper, a tenth of a plotter unit per pixel.
//
// Understood: in, sp (pen stall), pn (the colour of every stall), pu, pd,
// pa (absolute moves and lines), ci (circle at the pen), si (character size
// in cm), cp (moves by character cells), lb (labels ended by ETX). Other
// commands (vs, ps, ...) change nothing on paper and are passed over.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/fonts.h"

namespace korvo::plotpreview {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row from the top
};

inline constexpr float kUnitsPerPixel = 10;

// The page is widthUnits x heightUnits plotter units.
Picture drawPlot(std::string_view hpgl, const platform::Fonts& fonts, float widthUnits, float heightUnits);

// The ink of a colour number on paper: the colour card's colour, with the
// whites and greys (which would not show on white paper) drawn black and the
// yellow darker.
std::uint32_t inkOf(int colourNumber);

}  // namespace korvo::plotpreview
