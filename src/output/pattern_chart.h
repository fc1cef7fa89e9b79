#pragma once
// The pattern chart of the assignment editor: every pattern 0 to 299 filled,
// with the shading's own hatch fill, into its cell of the 20 x 15 grid
// (pattern p at x = (p mod 20) x 16, y = (p div 20) x 13 + 5), one pixel of
// black round each. The charts are made at build time: "KorvoIBM.Pic" on the
// plain four-colour card and "KorvoPCI.Pic" with "KorvoPCI.Pid" on the
// two-plane card.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "session/session.h"

namespace korvo::output {

// Draws the chart on the map screen (both banks with the second bank).
void drawPatternChart(Session& session);

// Writes both charts into `directory` from the bytes of the pattern table and
// layout table files; false with a message when either is unusable.
bool writePatternCharts(std::span<const std::uint8_t> patternFile, std::span<const std::uint8_t> layoutFile,
                        const std::filesystem::path& directory, std::string& error);

}  // namespace korvo::output
