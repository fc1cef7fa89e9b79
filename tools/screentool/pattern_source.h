#pragma once
// The hatch pattern table "KorvoBin.Hat", 1230 bytes: 301 angle words (low
// byte family 1, high byte family 2), 302 spacing bytes and 302 colour bytes
// (low nibble family 1, high nibble family 2; the last of each is unused),
// then six reals in Microsoft Binary Format: the four plot density factors,
// the width factor of the plotted legend heading, and one unused.
//
// The pattern source (data/tables/patterns.txt), '#' comments:
//
//   <p> <colour1> <angle1> <spacing1> <colour2> <angle2> <spacing2>
//                   one line per pattern, p = 0 to 300 in order; colours and
//                   spacings 0 to 15, angles 0 to 255 degrees; colour2 0 =
//                   no second family
//   factors <d1> <d2> <d3> <d4> <heading width> <unused>
#include <cstdint>
#include <vector>

#include "screentool/source_lines.h"

namespace korvo::screentool {

inline constexpr int kPatternCount = 301;
inline constexpr int kPatternTableBytes = 1230;
inline constexpr int kPatternFactorCount = 6;

std::vector<std::uint8_t> buildPatternTable(const SourceFile& source);

}  // namespace korvo::screentool
