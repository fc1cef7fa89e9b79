#include "common/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <string>

namespace korvo::common {

namespace {

constexpr int kSignificantDigits = 7;

// The value's significant digits (trailing zeros removed) and its decimal
// exponent: value = d.ddd x 10^exponent.
struct DecimalDigits {
  char digits[kSignificantDigits];
  int count = 0;
  int exponent = 0;
};

__extension__ typedef unsigned __int128 Wide;

constexpr std::array<Wide, 45> kPowersOfFive = [] {
  std::array<Wide, 45> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}();

// The 7 significant digits of a normal float's exact value (m x 2^e),
// rounded halves to even, as a whole number from 1000000 to 9999999 and the
// decimal exponent of its first digit; worked out exactly in 128-bit
// integers: m x 5^k shifted by the powers of two, or divided by 5^k and
// them. Nothing for the smallest floats, whose powers of five do not fit.
struct SevenDigits {
  std::uint32_t digits = 0;
  int exponent = 0;
};

// 5^17 is below 2^40 and a float's mantissa below 2^24: their product fits
// 64 bits.
constexpr int kWidestNarrowPower = 17;

std::optional<SevenDigits> sevenDigits(float magnitude) {
  const auto bits = std::bit_cast<std::uint32_t>(magnitude);
  const int biased = static_cast<int>(bits >> 23);
  if (biased == 0 || biased == 255) return std::nullopt;
  const std::uint64_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;
  const int binaryExponent = biased - 150;
  // log10 of 2 is about 78913 / 2^18: the decade, or the one below it.
  int exponent = ((biased - 127) * 78913) >> 18;
  for (int attempt = 0; attempt < 3; ++attempt) {
    Wide whole = 0;
    bool roundUp = false;
    const int k = kSignificantDigits - 1 - exponent;
    const int shift = binaryExponent + k;
    if (k >= 0 && k <= kWidestNarrowPower && shift < 0 && shift > -64) {
      // The common case (map coordinates, figures): m x 5^k and the part
      // shifted out fit 64 bits, which takes a fraction of the time.
      const std::uint64_t scaled = mantissa * static_cast<std::uint64_t>(kPowersOfFive[static_cast<std::size_t>(k)]);
      const int right = -shift;
      const std::uint64_t narrow = scaled >> right;
      const std::uint64_t rest = scaled & ((std::uint64_t{1} << right) - 1);
      const std::uint64_t half = std::uint64_t{1} << (right - 1);
      whole = narrow;
      roundUp = rest > half || (rest == half && (narrow & 1) != 0);
    } else if (exponent <= kSignificantDigits - 1) {
      if (k >= static_cast<int>(kPowersOfFive.size())) return std::nullopt;
      const Wide scaled = static_cast<Wide>(mantissa) * kPowersOfFive[static_cast<std::size_t>(k)];
      if (shift >= 0) {
        whole = scaled << shift;  // a whole number of 7 digits or fewer: no rounding
      } else if (shift > -127) {
        const int right = -shift;
        whole = scaled >> right;
        const Wide rest = scaled & ((Wide{1} << right) - 1);
        const Wide half = Wide{1} << (right - 1);
        roundUp = rest > half || (rest == half && (whole & 1) != 0);
      }
    } else {
      const int down = exponent - (kSignificantDigits - 1);
      const int downShift = binaryExponent - down;
      Wide dividend = mantissa;
      Wide divisor = kPowersOfFive[static_cast<std::size_t>(down)];
      if (downShift >= 0) {
        dividend <<= downShift;
      } else {
        divisor <<= -downShift;
      }
      whole = dividend / divisor;
      const Wide rest = dividend % divisor;
      roundUp = 2 * rest > divisor || (2 * rest == divisor && (whole & 1) != 0);
    }
    if (whole < 1000000) {
      --exponent;
    } else if (whole >= 10000000) {
      ++exponent;
    } else {
      std::uint32_t digits = static_cast<std::uint32_t>(whole) + (roundUp ? 1 : 0);
      if (digits == 10000000) {
        digits = 1000000;
        ++exponent;
      }
      return SevenDigits{digits, exponent};
    }
  }
  return std::nullopt;
}

// The float's exact value rounded to 7 significant digits (halves to even),
// digit for digit what "%.6e" prints for it, without the cost of printf.
DecimalDigits decimalDigits(float magnitude) {
  DecimalDigits result;
  if (const auto seven = sevenDigits(magnitude)) {
    std::uint32_t digits = seven->digits;
    for (int i = kSignificantDigits - 1; i >= 0; --i, digits /= 10) result.digits[i] = static_cast<char>('0' + digits % 10);
    result.count = kSignificantDigits;
    result.exponent = seven->exponent;
  } else {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                   kSignificantDigits - 1).ptr;  // d.dddddde+XX
    const char* const e = std::find(buffer, end, 'e');
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, result.exponent);
    for (const char* at = buffer; at != e; ++at) {
      if (*at != '.') result.digits[result.count++] = *at;
    }
  }
  while (result.count > 1 && result.digits[result.count - 1] == '0') --result.count;
  return result;
}

// Appends "d.dddE+XX".
char* exponentForm(const DecimalDigits& d, char* out) {
  *out++ = d.digits[0];
  if (d.count > 1) {
    *out++ = '.';
    out = std::copy(d.digits + 1, d.digits + d.count, out);
  }
  const int exponent = std::abs(d.exponent);
  *out++ = 'E';
  *out++ = d.exponent < 0 ? '-' : '+';
  if (exponent < 10) *out++ = '0';
  return std::to_chars(out, out + 4, exponent).ptr;
}

// Appends the digits with the point where the exponent puts it.
char* fixedForm(const DecimalDigits& d, char* out) {
  if (d.exponent < 0) {
    *out++ = '.';
    out = std::fill_n(out, -d.exponent - 1, '0');
    return std::copy(d.digits, d.digits + d.count, out);
  }
  const int before = d.exponent + 1;
  if (d.count <= before) return std::fill_n(std::copy(d.digits, d.digits + d.count, out), before - d.count, '0');
  out = std::copy(d.digits, d.digits + before, out);
  *out++ = '.';
  return std::copy(d.digits + before, d.digits + d.count, out);
}

}  // namespace

std::size_t freeNumberChars(float value, char* text) {
  constexpr std::string_view kZero = " 0", kLargest = "1.701412E+38";
  if (value == 0.0f || std::isnan(value)) return static_cast<std::size_t>(std::copy(kZero.begin(), kZero.end(), text) - text);
  text[0] = value < 0 ? '-' : ' ';
  if (std::isinf(value)) return static_cast<std::size_t>(std::copy(kLargest.begin(), kLargest.end(), text + 1) - text);
  const DecimalDigits d = decimalDigits(std::fabs(value));
  const int placesBefore = d.exponent + 1;
  const int placesAfter = d.count - 1 - d.exponent;
  const bool fixed = placesBefore <= kSignificantDigits && placesAfter <= kSignificantDigits;
  const char* const end = fixed ? fixedForm(d, text + 1) : exponentForm(d, text + 1);
  return static_cast<std::size_t>(end - text);
}

std::string freeNumber(float value) {
  char text[kFreeNumberMaxChars];
  return std::string(text, freeNumberChars(value, text));
}

std::string printedNumber(float value) { return freeNumber(value) + " "; }

std::string printedInteger(long value) {
  std::string text(1, value < 0 ? '-' : ' ');
  return text.append(std::to_string(value < 0 ? -value : value)).append(" ");
}

namespace {

// One run of "#" (with at most one "." inside) of a field format.
struct FieldRun {
  std::size_t start = 0;
  std::size_t length = 0;
  int decimals = 0;
};

// A point joins the run only when "#" follows it, so "###." is a run of 3 and its point stays
// ordinary text. Without a "#", start is npos.
FieldRun findFieldRun(std::string_view format, std::size_t from) {
  FieldRun run;
  run.start = format.find('#', from);
  if (run.start == std::string_view::npos) return run;
  std::size_t end = run.start;
  bool point = false;
  while (end < format.size() && (format[end] == '#' || (format[end] == '.' && !point && end + 1 < format.size() &&
                                                         format[end + 1] == '#'))) {
    if (format[end] == '.') point = true;
    else if (point) ++run.decimals;
    ++end;
  }
  run.length = end - run.start;
  return run;
}

// Whole numbers below this are printed by integer conversion, digit for
// digit what "%.0f" prints for them (plot coordinates, thousands a plot).
constexpr double kExactWholeLimit = 1e15;

// Appends the rounded value right-aligned in the run's width, or "%" and the
// whole number when it does not fit.
void appendRun(std::string& out, const FieldRun& run, double value) {
  const double scale = run.decimals == 0 ? 1.0 : std::pow(10.0, run.decimals);
  // Rounding first keeps exact halves out of the conversion's hands: 2.5 in "#" becomes 3, where
  // "%.0f" alone can give 2.
  double rounded = std::round(std::fabs(value) * scale) / scale;  // halves away from zero
  // A negative value that rounds to zero stays unsigned, so -0.4 in "##" prints " 0" and not "-0".
  if (value < 0 && rounded != 0) rounded = -rounded;
  char buffer[64];
  std::size_t length = 0;
  if (run.decimals == 0 && std::fabs(rounded) < kExactWholeLimit) {
    length = static_cast<std::size_t>(
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(rounded)).ptr - buffer);
  } else {
    const int printed = std::snprintf(buffer, sizeof buffer, "%.*f", run.decimals, rounded);
    // snprintf returns the length it wanted, which for a huge value exceeds the buffer, so the
    // count is held to the 63 characters written; an error counts as 0.
    length = std::min(static_cast<std::size_t>(std::max(printed, 0)), sizeof buffer - 1);
  }
  // The mark comes on top of the full number: 12345 in "###" gives "%12345", wider than the field.
  if (length > run.length) {
    out += '%';
  } else {
    out.append(run.length - length, ' ');
  }
  out.append(buffer, length);
}

}  // namespace

// Fills only the first run; later runs are copied as text.
std::string fieldFormat(std::string_view format, double value) {
  const FieldRun run = findFieldRun(format, 0);
  if (run.start == std::string_view::npos) return std::string(format);
  std::string out(format.substr(0, run.start));
  appendRun(out, run, value);
  out.append(format.substr(run.start + run.length));
  return out;
}

// Items are used up in order by "&", "!" and "#" runs alike. Once they run out, "&" and "!" write
// nothing and a run prints 0.
std::string printUsing(std::string_view format, const std::vector<UsingItem>& items) {
  std::string out;
  std::size_t item = 0;
  auto next = [&]() -> const UsingItem* { return item < items.size() ? &items[item++] : nullptr; };
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    if (c == '&') {
      if (const auto* it = next()) out += it->text;
      ++i;
    } else if (c == '!') {
      if (const auto* it = next(); it && !it->text.empty()) out += it->text[0];
      ++i;
    } else if (c == '#') {
      // The character at i is "#", so the run starts there with a length of at least 1 and the
      // loop moves on.
      const FieldRun run = findFieldRun(format, i);
      const auto* it = next();
      appendRun(out, run, it ? it->number : 0.0);
      i = run.start + run.length;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

float leadingNumber(std::string_view text) {
  std::string number;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool digits = false;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    number += text[i++];
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      number += text[i++];
      digits = true;
    }
  }
  if (!digits) return 0.0f;
  // strtod does not know the D exponent, so either letter is rewritten as "e": "1.5D2" reads as
  // 150.
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    bool exponentDigits = false;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
      exponent += text[j++];
      exponentDigits = true;
    }
    // An exponent letter without digits is dropped, so "12E+" reads as 12.
    if (exponentDigits) number += exponent;
  }
  const double parsed = std::strtod(number.c_str(), nullptr);
  // Clamping keeps the cast within float range, also when strtod overflows to infinity.
  if (std::fabs(parsed) > 3.4e38) return parsed < 0 ? -3.4e38f : 3.4e38f;
  return static_cast<float>(parsed);
}

}  // namespace korvo::common
