/*
 * Converts numbers to text and back. Free format splits the magnitude into rounded digits and a
 * decimal exponent, then chooses fixed or exponent form by the places the fixed form would need.
 * Field formats locate a run of "#" and write the rounded value right-aligned into it, with one
 * routine serving single fields and mixed formats alike. Reading gathers only the characters it
 * accepts before converting them, and yields 0 for a text without a number.
 */
#include "common/number_format.h"

#include <algorithm>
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
  std::string digits;
  int exponent = 0;
};

// Lets snprintf do the rounding: the float nearest 0.1 is slightly above it, yet 7 digits give
// "1.000000e-01", so digits is "1" and exponent -1. The value must be finite, since "inf" and
// "nan" have no 'e' to split at.
DecimalDigits decimalDigits(float magnitude) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, static_cast<double>(magnitude));
  std::string text = buffer;  // d.dddddde+XX
  DecimalDigits result;
  const auto e = text.find('e');
  result.exponent = std::atoi(text.c_str() + e + 1);
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') result.digits += text[i];
  }
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

std::string exponentForm(const DecimalDigits& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + exponent;
}

// For digits "12", exponent 3 gives "1200", exponent 0 gives "1.2" and exponent -2 gives ".012".
std::string fixedForm(const DecimalDigits& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return std::string(".").append(-d.exponent - 1, '0').append(d.digits);
  const int before = d.exponent + 1;
  if (count <= before) return d.digits + std::string(before - count, '0');
  return d.digits.substr(0, before).append(".").append(d.digits, before);
}

}  // namespace

std::string freeNumber(float value) {
  if (value == 0.0f || std::isnan(value)) return " 0";
  const std::string sign = value < 0 ? "-" : " ";
  // Must come before the digit split, which needs a finite value.
  if (std::isinf(value)) return sign + "1.701412E+38";
  const DecimalDigits d = decimalDigits(std::fabs(value));
  const int placesBefore = d.exponent + 1;
  // Negative when zeros pad a whole number. 0.0012345 needs 7 places and prints as " .0012345";
  // 0.00012345 needs 8 and prints as " 1.2345E-04".
  const int placesAfter = static_cast<int>(d.digits.size()) - 1 - d.exponent;
  const bool fixed = placesBefore <= kSignificantDigits && placesAfter <= kSignificantDigits;
  return sign + (fixed ? fixedForm(d) : exponentForm(d));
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
