#pragma once
// Microsoft Binary Format single-precision reals, the real format of every
// binary file of the program: bytes 0 to 2 hold the 24-bit mantissa, least
// significant first, whose top bit (bit 7 of byte 2) stands for the implied
// leading 1 and carries the sign instead (1 = negative); byte 3 is the exponent
// biased by 128; the value is 0.1mmm... (binary) x 2^(exponent - 128), and an
// exponent byte of 0 means zero.
#include <array>
#include <cstdint>

namespace korvo::common {

using MbfBytes = std::array<std::uint8_t, 4>;

// Exact for every float whose magnitude MBF can hold; zero, denormals and
// values too small give zero; values too large, infinities and NaN give the
// largest magnitude of their sign.
MbfBytes floatToMbf(float value);
float mbfToFloat(const MbfBytes& bytes);
float mbfToFloat(const std::uint8_t* bytes);
void writeMbf(float value, std::uint8_t* out);

}  // namespace korvo::common
