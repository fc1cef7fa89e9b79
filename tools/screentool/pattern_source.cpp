/*
 * Packs the hatch pattern source into one fixed-size byte table. buildPatternTable walks the lines
 * and hands each to putPattern or putFactors, which write into the same zeroed vector at the
 * offsets below. Pattern lines must run in order from 0, while the factors line may stand anywhere
 * among them. The table is returned only when all patterns and the factors are present.
 */
#include "screentool/pattern_source.h"

#include <array>

#include "common/mbf.h"
#include "common/memory_block.h"

namespace korvo::screentool {

namespace {

// The sections follow one another: angles from 0, spacings from 602, colours from 904 and factors
// from 1206, which with 24 bytes of reals ends at 1230. The static_assert stops the build if a
// count changes without the total.
constexpr int kAngleWordsAt = 0;
constexpr int kSpacingBytesAt = kAngleWordsAt + 2 * kPatternCount;
constexpr int kColourBytesAt = kSpacingBytesAt + kPatternCount + 1;
constexpr int kFactorsAt = kColourBytesAt + kPatternCount + 1;
static_assert(kFactorsAt + 4 * kPatternFactorCount == kPatternTableBytes);

// The limit is checked before the value is packed; a spacing or colour above 15 would spill into
// the other family's nibble.
int fieldValue(const SourceFile& file, int line, const Token& token, int highest, const char* what) {
  const long value = parseInteger(file, line, token.text);
  if (value < 0 || value > highest) failAt(file, line, std::string(what) + " outside 0 to " + std::to_string(highest));
  return static_cast<int>(value);
}

void putPattern(const SourceFile& file, int line, const std::vector<Token>& t, std::vector<std::uint8_t>& table,
                int pattern) {
  if (t.size() != 7) failAt(file, line, "use: <p> <colour1> <angle1> <spacing1> <colour2> <angle2> <spacing2>");
  const int colour1 = fieldValue(file, line, t[1], 15, "colour");
  const int angle1 = fieldValue(file, line, t[2], 255, "angle");
  const int spacing1 = fieldValue(file, line, t[3], 15, "spacing");
  const int colour2 = fieldValue(file, line, t[4], 15, "colour");
  const int angle2 = fieldValue(file, line, t[5], 255, "angle");
  const int spacing2 = fieldValue(file, line, t[6], 15, "spacing");
  // Angles 45 and 135 give 45 + 135 * 256 = 34605.
  common::writeWord(&table[kAngleWordsAt + 2 * pattern], static_cast<std::uint16_t>(angle1 | (angle2 << 8)));
  // Spacings 3 and 5 give 0x53.
  table[kSpacingBytesAt + pattern] = static_cast<std::uint8_t>(spacing1 | (spacing2 << 4));
  table[kColourBytesAt + pattern] = static_cast<std::uint8_t>(colour1 | (colour2 << 4));
}

void putFactors(const SourceFile& file, int line, const std::vector<Token>& t, std::vector<std::uint8_t>& table) {
  if (t.size() != 1 + kPatternFactorCount) failAt(file, line, "use: factors and six numbers");
  for (int k = 0; k < kPatternFactorCount; ++k) {
    common::writeMbf(parseReal(file, line, t[1 + k].text), &table[kFactorsAt + 4 * k]);
  }
}

}  // namespace

std::vector<std::uint8_t> buildPatternTable(const SourceFile& source) {
  std::vector<std::uint8_t> table(kPatternTableBytes, 0);
  int nextPattern = 0;
  bool haveFactors = false;
  for (const SourceLine& line : source.lines) {
    const auto tokens = splitTokens(source, line);
    if (tokens.empty()) continue;
    if (tokens[0].text == "factors") {
      if (haveFactors) failAt(source, line.number, "factors given twice");
      putFactors(source, line.number, tokens, table);
      haveFactors = true;
      continue;
    }
    // Comparing with the expected number reports a skipped or repeated pattern at the line where
    // it happens.
    if (parseInteger(source, line.number, tokens[0].text) != nextPattern) {
      failAt(source, line.number, "patterns run in order; expected " + std::to_string(nextPattern));
    }
    // Must come before putPattern: the angle word of pattern 301 would land on byte 602, the first
    // spacing byte.
    if (nextPattern >= kPatternCount) failAt(source, line.number, "more than 301 patterns");
    putPattern(source, line.number, tokens, table, nextPattern++);
  }
  // Surplus patterns were refused above, so only a short source gets here.
  if (nextPattern != kPatternCount) throw SourceError(source.name + ": 301 patterns needed, found " + std::to_string(nextPattern));
  if (!haveFactors) throw SourceError(source.name + ": no factors line");
  return table;
}

}  // namespace korvo::screentool
