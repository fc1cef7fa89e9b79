/*
 * Converts the pattern table between its packed bytes and separate arrays, and unpacks single
 * patterns on demand. Both directions use the same offsets, so a change of layout has to be made
 * there. The words and bytes stay packed in memory, and splitting them into two families happens
 * only when a pattern is decoded.
 */
#include "output/pattern_table.h"

#include "common/mbf.h"
#include "common/memory_block.h"

namespace korvo::output {
namespace {

constexpr std::size_t kAngleWordsAt = 0;
// The spacing and colour blocks each hold one byte more than there are patterns, which every later
// offset has to count.
constexpr std::size_t kSpacingBytesAt = kAngleWordsAt + 2 * kPatterns;
constexpr std::size_t kColourBytesAt = kSpacingBytesAt + kPatterns + 1;
constexpr std::size_t kFactorsAt = kColourBytesAt + kPatterns + 1;
// Stops the build if the four blocks do not fill the table exactly.
static_assert(kFactorsAt + 4 * kPatternFactors == kPatternTableBytes);

int lowNibble(std::uint8_t byte) { return byte & 0x0F; }
int highNibble(std::uint8_t byte) { return byte >> 4; }

}  // namespace

PatternTable decodePatternTable(std::span<const std::uint8_t, kPatternTableBytes> bytes) {
  PatternTable table;
  for (std::size_t p = 0; p < table.angleWords.size(); ++p) {
    table.angleWords[p] = common::readWord(&bytes[kAngleWordsAt + 2 * p]);
  }
  // One loop serves both arrays, so they must have the same length.
  for (std::size_t p = 0; p < table.spacingBytes.size(); ++p) {
    table.spacingBytes[p] = bytes[kSpacingBytesAt + p];
    table.colourBytes[p] = bytes[kColourBytesAt + p];
  }
  for (std::size_t k = 0; k < table.factors.size(); ++k) table.factors[k] = common::mbfToFloat(&bytes[kFactorsAt + 4 * k]);
  return table;
}

PatternTableBytes encodePatternTable(const PatternTable& table) {
  PatternTableBytes bytes{};
  for (std::size_t p = 0; p < table.angleWords.size(); ++p) {
    common::writeWord(&bytes[kAngleWordsAt + 2 * p], table.angleWords[p]);
  }
  for (std::size_t p = 0; p < table.spacingBytes.size(); ++p) {
    bytes[kSpacingBytesAt + p] = table.spacingBytes[p];
    bytes[kColourBytesAt + p] = table.colourBytes[p];
  }
  for (std::size_t k = 0; k < table.factors.size(); ++k) common::writeMbf(table.factors[k], &bytes[kFactorsAt + 4 * k]);
  return bytes;
}

// Family 1 takes the low halves and family 2 the high ones: colour byte 0x21 gives colours 1 and
// 2, and angle word 0x5A2D gives 45 and 90. A number outside the table returns a default pattern
// without reading the arrays.
HatchPattern decodePattern(const PatternTable& table, int pattern) {
  if (pattern < 0 || pattern >= kPatterns) return {};
  const auto p = static_cast<std::size_t>(pattern);
  const std::uint16_t angles = table.angleWords[p];
  const std::uint8_t spacings = table.spacingBytes[p];
  const std::uint8_t colours = table.colourBytes[p];
  return {{lowNibble(colours), angles & 0xFF, lowNibble(spacings)},
          {highNibble(colours), angles >> 8, highNibble(spacings)}};
}

}  // namespace korvo::output
