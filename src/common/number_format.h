#pragma once
// How numbers are printed on the screen and into text files.
//
// Free number format: a sign position (blank or "-"), the value with at most 7
// significant digits and no trailing zeros, no point for whole numbers, no zero
// before the point of a value below 1 (".5"), exponent form ("1.234567E+12":
// one digit, a point, the other digits, E, sign, two digits) when the value
// needs more than 7 digits before the point or more than 7 places after it.
// Printed numbers are followed by one blank; numbers turned into field text
// are not.
#include <string>
#include <string_view>
#include <vector>

namespace korvo::common {

// " 12.5", "-3", " .5", " 1.234567E+12" (no trailing blank).
std::string freeNumber(float value);
// The same characters into `text` (room for kFreeNumberMaxChars), without
// making a string; returns how many.
inline constexpr std::size_t kFreeNumberMaxChars = 24;
std::size_t freeNumberChars(float value, char* text);
// freeNumber followed by one blank, as a printed number.
std::string printedNumber(float value);
// An integer printed as a number: sign position, digits, one blank (" 37 ").
std::string printedInteger(long value);

// Field formats "#####", "####", "###", "#.###" and "      ###        ":
// the value rounded (halves away from zero) and right-aligned in the width of
// the "#" run (decimals as the format shows), other characters of the format
// kept as they stand; a value that does not fit is written in full with "%"
// in front.
std::string fieldFormat(std::string_view format, double value);

// The old formatted printing of "&" and "!" formats, as used by the HP-GL lines
// ("&#####!#####&" with the texts and numbers given in order): "&" takes a whole
// text, "!" the first character of a text, a "#" run a number in field format.
struct UsingItem {
  std::string text;
  double number = 0;
  bool isNumber = false;
};
std::string printUsing(std::string_view format, const std::vector<UsingItem>& items);

// The leading number of a text, as the old conversion reads it: blanks
// skipped, digits, point, exponent; 0 when there is none.
float leadingNumber(std::string_view text);

}  // namespace korvo::common
