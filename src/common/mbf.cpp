#include "common/mbf.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace korvo::common {

namespace {
// IEEE single: value = 1.m * 2^(E - 127). MBF: value = 0.1m * 2^(X - 128)
// = 1.m * 2^(X - 129), so the MBF exponent byte is X = E + 2.
constexpr int kMbfMinusIeeeExponent = 2;
}  // namespace

MbfBytes floatToMbf(float value) {
  MbfBytes out{0, 0, 0, 0};
  if (std::isnan(value)) return out;
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t sign = bits >> 31;
  int exponent = static_cast<int>((bits >> 23) & 0xFF);
  std::uint32_t mantissa = bits & 0x7FFFFF;

  if (exponent == 0) {
    // Zero or a denormal: normalise while the MBF exponent stays at 1 or above.
    if (mantissa == 0) return out;
    int shift = 0;
    while ((mantissa & 0x800000) == 0) {
      mantissa <<= 1;
      ++shift;
    }
    mantissa &= 0x7FFFFF;
    exponent = 1 - shift;
  }
  int mbfExponent = exponent + kMbfMinusIeeeExponent;
  if (mbfExponent < 1) return out;  // too small for MBF
  if (mbfExponent > 255) {          // too large (and infinities): the largest magnitude
    mbfExponent = 255;
    mantissa = 0x7FFFFF;
  }
  out[0] = static_cast<std::uint8_t>(mantissa & 0xFF);
  out[1] = static_cast<std::uint8_t>((mantissa >> 8) & 0xFF);
  out[2] = static_cast<std::uint8_t>(((mantissa >> 16) & 0x7F) | (sign << 7));
  out[3] = static_cast<std::uint8_t>(mbfExponent);
  return out;
}

float mbfToFloat(const std::uint8_t* bytes) {
  const int mbfExponent = bytes[3];
  if (mbfExponent == 0) return 0.0f;
  const bool negative = (bytes[2] & 0x80) != 0;
  const std::uint32_t mantissa =
      (static_cast<std::uint32_t>(bytes[2] & 0x7F) << 16) | (static_cast<std::uint32_t>(bytes[1]) << 8) | bytes[0];
  const int exponent = mbfExponent - kMbfMinusIeeeExponent;
  float magnitude;
  if (exponent >= 1) {
    magnitude = std::bit_cast<float>((static_cast<std::uint32_t>(exponent) << 23) | mantissa);
  } else {
    // The two smallest MBF exponents land among the denormals.
    magnitude = std::ldexp(static_cast<float>(mantissa | 0x800000), mbfExponent - 129 - 23);
  }
  return negative ? -magnitude : magnitude;
}

float mbfToFloat(const MbfBytes& bytes) { return mbfToFloat(bytes.data()); }

void writeMbf(float value, std::uint8_t* out) {
  const MbfBytes bytes = floatToMbf(value);
  std::memcpy(out, bytes.data(), bytes.size());
}

}  // namespace korvo::common
