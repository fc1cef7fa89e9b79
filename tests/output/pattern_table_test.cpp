#include "output/pattern_table.h"

#include <gtest/gtest.h>

#include "common/mbf.h"

namespace korvo::output {
namespace {

constexpr std::size_t kSpacingBytesAt = 602;
constexpr std::size_t kColourBytesAt = 904;
constexpr std::size_t kFactorsAt = 1206;

// Bytes laid out by hand: pattern 0 at the first place of every part, pattern
// 300 at the last used one.
PatternTableBytes handMadeTable() {
  PatternTableBytes bytes{};
  bytes[0] = 45;    // pattern 0: family 1 at 45 degrees
  bytes[1] = 135;   // family 2 at 135
  bytes[600] = 0;   // pattern 300: family 1 at 0
  bytes[601] = 200; // family 2 at 200: angles are unsigned bytes
  bytes[kSpacingBytesAt + 0] = 0x63;    // spacings 3 and 6
  bytes[kSpacingBytesAt + 300] = 0xF1;  // 1 and 15
  bytes[kColourBytesAt + 0] = 0x02;     // colour 2, no second family
  bytes[kColourBytesAt + 300] = 0xAF;   // 15 and 10
  common::writeMbf(1.5f, &bytes[kFactorsAt]);
  common::writeMbf(0.75f, &bytes[kFactorsAt + 4 * 4]);
  return bytes;
}

TEST(PatternTable, GivenTheFileBytesWhenAPatternIsDecodedThenItsFamiliesComeFromTheLowAndHighHalves) {
  const PatternTable table = decodePatternTable(handMadeTable());
  EXPECT_EQ(decodePattern(table, 0), (HatchPattern{{2, 45, 3}, {0, 135, 6}}));
  EXPECT_EQ(decodePattern(table, 300), (HatchPattern{{15, 0, 1}, {10, 200, 15}}));
  EXPECT_EQ(decodePattern(table, 1), HatchPattern{});
  EXPECT_FLOAT_EQ(table.factors[0], 1.5f);
  EXPECT_FLOAT_EQ(table.factors[kLegendHeadingWidthFactor], 0.75f);
}

TEST(PatternTable, GivenANumberOutsideTheTableWhenDecodedThenThereAreNoFamilies) {
  PatternTableBytes bytes;
  bytes.fill(0xFF);
  const PatternTable table = decodePatternTable(bytes);
  EXPECT_EQ(decodePattern(table, -1), HatchPattern{});
  EXPECT_EQ(decodePattern(table, kPatterns), HatchPattern{});
  EXPECT_EQ(decodePattern(table, kPatterns - 1).family2.colour, 15);
}

TEST(PatternTable, GivenATableWhenEncodedAndDecodedThenEveryByteComesBack) {
  const PatternTableBytes bytes = handMadeTable();
  EXPECT_EQ(encodePatternTable(decodePatternTable(bytes)), bytes);
}

}  // namespace
}  // namespace korvo::output
