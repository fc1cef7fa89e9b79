#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/files_detail.h"
#include "platform/files_number_scan.h"

// Numbers of text files. The old conversion turned a number text into the
// nearest double first and that into the nearest real; rounding twice can
// differ from rounding the text straight to single precision by one step in
// the last place, so every route here gives the double first.
namespace korvo::platform::files_detail {

namespace {

// A number text split up while it is checked.
struct NumberText {
  bool negative = false;
  std::uint64_t digits = 0;     // the digits as a whole number
  int fractionDigits = 0;       // how many digits stood after the point
  bool exactDigits = true;      // false when there were more digits than it holds
  long exponent = 0;            // the exponent written, held within +-100000
  std::size_t exponentMark = std::string_view::npos;  // where "E" or "D" stands
};

constexpr long kExponentHold = 100000;

// Sign, digits with at most one point (at least one digit), then an optional
// exponent: "E" or "D", a sign, digits.
std::optional<NumberText> checkNumber(std::string_view text) {
  NumberText number;
  const char* at = text.data();
  const char* const end = at + text.size();
  if (at != end && (*at == '+' || *at == '-')) number.negative = *at++ == '-';
  // The digits before and after the point, gathered into one whole number;
  // more than 19 of them may not fit, and the value is then not held exactly.
  std::uint64_t digits = 0;
  const auto gather = [&at, end, &digits] {
    const char* const start = at;
    for (; at != end; ++at) {
      const auto digit = static_cast<unsigned>(*at - '0');
      if (digit > 9) break;
      digits = digits * 10 + digit;
    }
    return static_cast<int>(at - start);
  };
  const int whole = gather();
  int fraction = 0;
  if (at != end && *at == '.') {
    ++at;
    fraction = gather();
  }
  if (whole + fraction == 0) return std::nullopt;
  number.digits = digits;
  number.fractionDigits = fraction;
  number.exactDigits = whole + fraction <= kMostSignificantDigits;
  if (at != end && (*at == 'E' || *at == 'e' || *at == 'D' || *at == 'd')) {
    number.exponentMark = static_cast<std::size_t>(at - text.data());
    ++at;
    bool negativeExponent = false;
    if (at != end && (*at == '+' || *at == '-')) negativeExponent = *at++ == '-';
    const char* const exponent = at;
    long written = 0;
    for (; at != end && *at >= '0' && *at <= '9'; ++at) written = std::min(kExponentHold, written * 10 + (*at - '0'));
    if (at == exponent) return std::nullopt;
    number.exponent = negativeExponent ? -written : written;
  }
  if (at != end) return std::nullopt;
  return number;
}

// The double nearest to the text when one exact operation gives it: digits
// and power of ten both held exactly, so the one product or quotient is
// rounded once, as a correct conversion rounds (most map coordinates).
std::optional<double> exactlyComputed(const NumberText& number) {
  if (!number.exactDigits) return std::nullopt;
  if (number.digits == 0) return number.negative ? -0.0 : 0.0;
  if (number.digits > kLargestExactWhole) return std::nullopt;
  const long power = number.exponent - number.fractionDigits;
  if (power < -kLargestExactPower || power > kLargestExactPower) return std::nullopt;
  const double whole = static_cast<double>(number.digits);
  const double value = power < 0 ? whole / kExactPowers[-power] : whole * kExactPowers[power];
  return number.negative ? -value : value;
}

// Any other text: std::from_chars rounds exactly as strtod does but takes
// neither a leading "+" nor a "D" exponent, so those are handed over in its
// form; values it reports out of range (beyond the double range, or too small
// for a normal double) are left to strtod itself.
double convertedByLibrary(std::string_view text, const NumberText& number) {
  std::string rewritten;
  if (number.exponentMark != std::string_view::npos) {
    rewritten = std::string(text);
    rewritten[number.exponentMark] = 'E';
    text = rewritten;
  }
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc{} && end == text.data() + text.size()) return value;
  return std::strtod(std::string(text).c_str(), nullptr);
}

}  // namespace

// A value beyond the single range is held at the largest real, as the old
// overflow did.
std::optional<float> parseNumber(std::string_view item) {
  const auto number = checkNumber(item);
  if (!number) return std::nullopt;
  const auto exact = exactlyComputed(*number);
  const double value = exact ? *exact : convertedByLibrary(item, *number);
  if (std::fabs(value) > FLT_MAX) return value < 0 ? -FLT_MAX : FLT_MAX;
  return static_cast<float>(value);
}

}  // namespace korvo::platform::files_detail
