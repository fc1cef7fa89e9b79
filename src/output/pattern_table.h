#pragma once
// The hatch pattern table "KorvoBin.Hat" (1230 bytes, read once at start-up):
//   301 angle words   entry p: low byte the angle of family 1, high byte that
//                     of family 2, unsigned whole degrees
//   302 spacing bytes entry p: low nibble the spacing of family 1, high nibble
//                     that of family 2, screen pixels
//   302 colour bytes  entry p: low nibble the colour of family 1, high nibble
//                     that of family 2 (0 for family 2: no second family)
//   6 reals (MBF)     1 to 4 the plot density factors, 5 the width factor of
//                     the plotted legend heading, 6 unused
// The last spacing and colour bytes (index 301) are never used. A pattern is
// up to two families of parallel hatch lines.
#include <array>
#include <cstdint>
#include <span>

namespace korvo::output {

inline constexpr int kPatterns = 301;  // pattern numbers 0 to 300
inline constexpr int kPatternTableBytes = 1230;
inline constexpr int kPatternFactors = 6;
inline constexpr int kPlotDensityFactors = 4;     // factors 1 to 4
inline constexpr int kLegendHeadingWidthFactor = 4;  // index of factor 5

// One family of parallel hatch lines.
struct HatchFamily {
  int colour = 0;  // colour number; 0: the family is absent
  int angleDegrees = 0;
  int spacingPx = 0;
  friend bool operator==(const HatchFamily&, const HatchFamily&) = default;
};

struct HatchPattern {
  HatchFamily family1;
  HatchFamily family2;
  friend bool operator==(const HatchPattern&, const HatchPattern&) = default;
};

struct PatternTable {
  std::array<std::uint16_t, kPatterns> angleWords{};
  std::array<std::uint8_t, kPatterns + 1> spacingBytes{};
  std::array<std::uint8_t, kPatterns + 1> colourBytes{};
  std::array<float, kPatternFactors> factors{};
  friend bool operator==(const PatternTable&, const PatternTable&) = default;
};

using PatternTableBytes = std::array<std::uint8_t, kPatternTableBytes>;

// The table of the file's bytes, and the bytes of a table (the reals through
// the MBF conversion).
PatternTable decodePatternTable(std::span<const std::uint8_t, kPatternTableBytes> bytes);
PatternTableBytes encodePatternTable(const PatternTable& table);

// The pattern a class key entry stands for: a number outside 0 to 300 is
// taken as pattern 0.
constexpr int patternOfKeyNumber(int number) { return number >= 0 && number < kPatterns ? number : 0; }

// The two families of pattern p; a number outside 0 to 300 gives no families.
HatchPattern decodePattern(const PatternTable& table, int pattern);

}  // namespace korvo::output
