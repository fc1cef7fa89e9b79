#pragma once
// The ink of a colour number on white paper: the colour card's colour, with
// the whites and greys (which would not show) drawn black and the yellow
// darker. A pen the plot does not name a colour for (0) draws black.
#include <cstdint>

namespace korvo::plotfile {

std::uint32_t inkOf(int colourNumber);  // 0xRRGGBB

}  // namespace korvo::plotfile
