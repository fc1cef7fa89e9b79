#pragma once
// Inside the file model: the number scanner of the text readers, the old
// conversion of a numeric item and the one-pass reading of the common plain
// decimals of map files. Only the files*.cpp sources that read numbers
// include this.
#include <cstddef>
#include <cstdint>
#include <bit>
#include <cstring>
#include <optional>
#include <string_view>

namespace korvo::platform::files_detail {

// A numeric item as the old conversion reads it; nothing when it is no number.
std::optional<float> parseNumber(std::string_view item);
// What a double holds exactly: the powers of ten up to 1e22, the whole
// numbers up to 2^53; and how many digits a 64-bit whole number always holds.
inline constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr long kLargestExactPower = 22;
inline constexpr std::uint64_t kLargestExactWhole = std::uint64_t{1} << 53;
inline constexpr int kMostSignificantDigits = 19;

// The common number of map files, "-87.12345": an optional "-", digits, an
// optional point and digits, at most 19 digits in all, and then a comma,
// blank or line end. Its length and the value parseNumber gives it; nothing
// for any other text (parseNumber decides). One pass checks and converts it:
// with at most 19 digits and at most 2^53 as a whole number, the digits and
// the power of ten are exact, and their one quotient rounds as a correct
// conversion does. The pass looks for no end of the text, which must not be
// empty: the byte after it must be readable and no digit, point or separator
// (the NUL after a std::string's bytes or after the reader's). Always inlined: every number of
// a map file is read here, and the call would cost a tenth of it.
struct PlainDecimal {
  std::size_t length = 0;
  float value = 0;
};

// Eight bytes of text as one word of eight lanes, the first byte lowest: the
// digits of a short number are checked and summed eight at a time.
inline constexpr std::uint64_t kEachLane = 0x0101010101010101;

inline std::uint64_t laneWord(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// How many lanes, from the first, hold digits. A byte below "0" gets its top
// bit set by the subtraction, one above "9" by the addition (0x46 takes "9" to
// 0x7F and ":" to 0x80), a byte of 0x80 or more by one of them. Carries and
// borrows run only from a lane that is no digit into the lanes after it, so
// every lane up to the first that is no digit is judged exactly.
inline int leadingDigitLanes(std::uint64_t word) {
  const std::uint64_t noDigit = ((word - '0' * kEachLane) | (word + 0x46 * kEachLane)) & (0x80 * kEachLane);
  return std::countr_zero(noDigit) / 8;
}

// Lanes of digit values as one whole number, the first digit in the lowest
// lane: neighbours summed into pairs, pairs into fours, fours into eight.
inline std::uint64_t digitLanesValue(std::uint64_t lanes) {
  lanes = (lanes * 10 + (lanes >> 8)) & 0x00FF00FF00FF00FF;
  lanes = (lanes * 100 + (lanes >> 16)) & 0x0000FFFF0000FFFF;
  return (lanes * 10000 + (lanes >> 32)) & 0xFFFFFFFF;
}

// The digits of a decimal from its first digit: where they end, their whole
// number (less a point), how many there are and how many after the point.
struct DecimalDigits {
  const char* end = nullptr;
  std::uint64_t digits = 0;
  std::ptrdiff_t count = 0;
  std::ptrdiff_t fraction = 0;
};

// A decimal of at most eight digits with a point among them and sixteen
// bytes to read from `whole`: the digits before the point and after it moved
// into the top lanes of one word, behind lanes of 0, and summed at once.
// Nothing for any other text.
inline std::optional<DecimalDigits> shortDecimalDigits(const char* whole) {
  const std::uint64_t wholeWord = laneWord(whole);
  const int wholeDigits = leadingDigitLanes(wholeWord);
  if (wholeDigits == 0 || wholeDigits == 8 || whole[wholeDigits] != '.') return std::nullopt;
  const std::uint64_t fractionWord = laneWord(whole + wholeDigits + 1);
  const int fraction = leadingDigitLanes(fractionWord);
  if (fraction == 0 || wholeDigits + fraction > 8) return std::nullopt;
  const std::uint64_t wholeLanes = (wholeWord - '0' * kEachLane) << (8 * (8 - wholeDigits)) >> (8 * fraction);
  const std::uint64_t fractionLanes = (fractionWord - '0' * kEachLane) << (8 * (8 - fraction));
  return DecimalDigits{whole + wholeDigits + 1 + fraction, digitLanesValue(wholeLanes | fractionLanes),
                       wholeDigits + fraction, fraction};
}

// Any decimal, a byte at a time (overflowing past 19 digits, which the caller refuses).
inline DecimalDigits decimalDigits(const char* whole) {
  DecimalDigits number{whole};
  const auto gather = [&number] {
    const char*& at = number.end;
    std::uint64_t digit = static_cast<unsigned char>(*at) - std::uint64_t{'0'};
    for (; digit <= 9; digit = static_cast<unsigned char>(*++at) - std::uint64_t{'0'}) {
      number.digits = number.digits * 10 + digit;
    }
  };
  gather();
  number.count = number.end - whole;
  if (*number.end == '.') {
    const char* const afterPoint = ++number.end;
    gather();
    number.fraction = number.end - afterPoint;
    number.count += number.fraction;
  }
  return number;
}

[[gnu::always_inline]] inline std::optional<PlainDecimal> plainDecimalAhead(std::string_view text) {
  const char* const first = text.data();
  const bool negative = *first == '-';
  const char* const whole = first + (negative ? 1 : 0);
  std::optional<DecimalDigits> quick;
  if (first + text.size() - whole >= 16) quick = shortDecimalDigits(whole);
  const DecimalDigits number = quick ? *quick : decimalDigits(whole);
  // At most 19 digits, so at most 19 after the point.
  if (number.count == 0 || number.count > kMostSignificantDigits || number.digits > kLargestExactWhole) {
    return std::nullopt;
  }
  const char end = *number.end;
  if (end != ',' && end != ' ' && end != '\r' && end != '\n') return std::nullopt;
  // Up to 2^53 the digits convert to double as a signed whole number, in one step.
  const double value = static_cast<double>(static_cast<std::int64_t>(number.digits)) / kExactPowers[number.fraction];
  return PlainDecimal{static_cast<std::size_t>(number.end - first), static_cast<float>(negative ? -value : value)};
}

}  // namespace korvo::platform::files_detail
