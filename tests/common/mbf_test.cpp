/*
 * Checks the conversion between float and four MBF bytes both ways: by known byte patterns, by
 * round trips across the float range, and at the edges, where a value saturates or becomes zero.
 */
#include "common/mbf.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace korvo::common {
namespace {

struct MbfCase {
  float value;
  MbfBytes bytes;
};

TEST(MbfTest, KnownValuesHaveTheirOldByteLayout) {
  const MbfCase cases[] = {
      {0.0f, {0x00, 0x00, 0x00, 0x00}},  {1.0f, {0x00, 0x00, 0x00, 0x81}},
      {-1.0f, {0x00, 0x00, 0x80, 0x81}}, {0.5f, {0x00, 0x00, 0x00, 0x80}},
      {10.0f, {0x00, 0x00, 0x20, 0x84}}, {0.1f, {0xCD, 0xCC, 0x4C, 0x7D}},
      {-100.25f, {0x00, 0x80, 0xC8, 0x87}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(floatToMbf(c.value), c.bytes) << c.value;
    EXPECT_EQ(mbfToFloat(c.bytes), c.value) << c.value;
  }
}

TEST(MbfTest, EveryFloatInRangeRoundTripsExactly) {
  // A stride through every bit pattern of normal floats whose magnitude MBF holds.
  int checked = 0;
  // A 32-bit counter would wrap at the top and never end the loop.
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += 7919) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    const int exponent = (static_cast<std::uint32_t>(bits) >> 23) & 0xFF;
    // The MBF exponent byte is two above the float's: 1.0f has 127 and gives 0x81, which is 129.
    // So 253 becomes 255, the last that fits, and 254 does not; exponent 0 is zero and the
    // denormals.
    if (exponent == 0 || exponent >= 254) continue;
    ASSERT_EQ(mbfToFloat(floatToMbf(value)), value) << std::hex << bits;
    ++checked;
  }
  EXPECT_GT(checked, 100000);
}

TEST(MbfTest, ValuesBeyondTheRangeSaturateOrVanish) {
  EXPECT_EQ(floatToMbf(std::numeric_limits<float>::infinity())[3], 0xFF);
  // Byte 2 carries the sign in its top bit, which saturation keeps.
  EXPECT_EQ(floatToMbf(-std::numeric_limits<float>::max())[2] & 0x80, 0x80);
  EXPECT_EQ(floatToMbf(std::numeric_limits<float>::denorm_min()), (MbfBytes{0, 0, 0, 0}));
  // The largest MBF exponent decodes to a finite float.
  EXPECT_TRUE(std::isfinite(mbfToFloat(MbfBytes{0xFF, 0xFF, 0x7F, 0xFF})));
}

}  // namespace
}  // namespace korvo::common
