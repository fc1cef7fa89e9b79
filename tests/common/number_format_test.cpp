#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace korvo::common {
namespace {

struct FreeCase {
  float value;
  const char* text;
};

TEST(FreeNumberTest, PrintsSignPositionSevenDigitsAndNoTrailingZeros) {
  const FreeCase cases[] = {
      {0.0f, " 0"},           {1.0f, " 1"},
      {-3.0f, "-3"},          {0.5f, " .5"},
      {-0.25f, "-.25"},       {12.5f, " 12.5"},
      {100.0f, " 100"},       {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"}, {1.234567e12f, " 1.234567E+12"},
      {1e36f, " 1E+36"},      {0.0000123f, " .0000123"},
      {0.00001234f, " 1.234E-05"},    {123456.7f, " 123456.7"},
      {1.0f / 3.0f, " .3333333"},     {-2.5e-9f, "-2.5E-09"},
  };
  for (const auto& c : cases) EXPECT_EQ(freeNumber(c.value), c.text) << c.value;
}

// The significant digits of a number's text (no leading or trailing zeros)
// and the decimal exponent of its first digit: "1.25E+03", " 1250" and
// "1.250000e+03" all give {"125", 3}.
std::pair<std::string, int> significantDigits(const std::string& text) {
  const std::size_t e = text.find_first_of("Ee");
  const std::string mantissa = text.substr(0, e);
  int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  const std::size_t point = mantissa.find('.');
  std::string digits;
  int before = 0;  // digits before the point
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(mantissa[i]))) continue;
    digits += mantissa[i];
    if (point == std::string::npos || i < point) ++before;
  }
  const std::size_t first = digits.find_first_not_of('0');
  exponent += before - 1 - static_cast<int>(first);
  digits = digits.substr(first);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, exponent};
}

// The digits are the float's exact value rounded to seven significant
// digits, halves to even, as printf's "%.6e" gives them: checked on floats
// spread over the whole range (every exponent, many mantissas, the smallest
// included).
TEST(FreeNumberTest, GivenFloatsOverTheWholeRangeThenTheDigitsAreThoseOfPrintf) {
  std::vector<std::uint32_t> patterns;
  for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 65521) patterns.push_back(bits);
  for (std::uint32_t bits : {0x00000001u, 0x007FFFFFu, 0x00800000u, 0x3A800000u, 0x7F7FFFFFu}) patterns.push_back(bits);
  for (std::uint32_t bits : patterns) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    char reference[32];
    std::snprintf(reference, sizeof reference, "%.6e", static_cast<double>(value));
    const std::string text = freeNumber(value);
    ASSERT_EQ(significantDigits(text), significantDigits(reference)) << reference << " " << text;
    ASSERT_EQ(freeNumber(-value), "-" + text.substr(1)) << text;
  }
}

TEST(FreeNumberTest, PrintedNumbersEndInOneBlank) {
  EXPECT_EQ(printedNumber(12.5f), " 12.5 ");
  EXPECT_EQ(printedInteger(37), " 37 ");
  EXPECT_EQ(printedInteger(-5), "-5 ");
  // Each number brings its sign position in front and one blank behind, so two blanks stand
  // between neighbours.
  EXPECT_EQ("pn" + printedInteger(1) + printedInteger(3) + printedInteger(5) + ";", "pn 1  3  5 ;");
}

struct FieldCase {
  const char* format;
  double value;
  const char* text;
};

TEST(FieldFormatTest, RoundsHalvesAwayAndRightAlignsOrMarksOverflow) {
  const FieldCase cases[] = {
      {"#####", 123.5, "  124"},  {"#####", -3, "   -3"},  {"#####", 123456, "%123456"},
      {"#####", -2.5, "   -3"},   {"####", 12, "  12"},    {"###", 30, " 30"},
      {"#.###", 0.372, "0.372"},  {"#.###", 12.5, "%12.500"},
      {"      ###        ", 5, "        5        "},
  };
  for (const auto& c : cases) EXPECT_EQ(fieldFormat(c.format, c.value), c.text) << c.format << " " << c.value;
}

// Whole fields are printed without the C library's formatting; they must
// read as "%.0f" prints the rounded value, here over values of every size and
// sign, halves and values that round to zero among them.
TEST(FieldFormatTest, WholeFieldsPrintAsTheCLibraryPrintsTheRoundedValue) {
  std::mt19937_64 random(1013);
  std::vector<double> values = {0, -0.0, 0.4, -0.4, 0.5, -0.5, 1.5, -1.5, 2.5, 99999.5, -9999.5, 1e15 - 1,
                                1e15, -1e15, 1e16, 123456789012.5, 4.5e-300};
  for (int k = 0; k < 20000; ++k) {
    // The exponent is drawn evenly, not the value, so small numbers come up as often as large
    // ones.
    const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-3, 17)(random));
    values.push_back(k % 2 ? magnitude : -magnitude);
    values.push_back(std::round(magnitude) + (k % 3 == 0 ? 0.5 : 0.0));
  }
  for (const double value : values) {
    // Rounded before printing, since %.0f alone takes halves to the even neighbour: 2.5 must give
    // 3, not 2.
    double rounded = std::round(std::fabs(value));
    // A value that rounds to zero gets no sign: -0.4 must read 0, not -0.
    if (value < 0 && rounded != 0) rounded = -rounded;
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", rounded);
    // The sign takes one of the five columns: -9999.5 rounds to -10000, six characters, and so
    // gets the % mark.
    const std::string expected = std::strlen(text) > 5 ? "%" + std::string(text)
                                                       : std::string(5 - std::strlen(text), ' ') + text;
    ASSERT_EQ(fieldFormat("#####", value), expected) << value;
  }
}

TEST(PrintUsingTest, TextsCharactersAndNumbersFollowTheFormat) {
  const std::vector<UsingItem> items = {
      {"pu;pa", 0, false}, {"", 100, true}, {",", 0, false}, {"", 199.6, true}, {";pd;", 0, false},
  };
  // & takes a whole text, ! a single character and ##### a number, each using up the next item:
  // 199.6 is rounded to 200 and padded to five columns.
  EXPECT_EQ(printUsing("&#####!#####&", items), "pu;pa  100,  200;pd;");
}

TEST(LeadingNumberTest, ReadsTheLeadingNumberOrZero) {
  EXPECT_FLOAT_EQ(leadingNumber(" 12.5abc"), 12.5f);
  EXPECT_FLOAT_EQ(leadingNumber("abc"), 0.0f);
  EXPECT_FLOAT_EQ(leadingNumber(" -1.5E+3"), -1500.0f);
  EXPECT_FLOAT_EQ(leadingNumber("  .25 "), 0.25f);
  // An e without digits after it is no exponent; the number ends before it.
  EXPECT_FLOAT_EQ(leadingNumber("1e"), 1.0f);
  EXPECT_FLOAT_EQ(leadingNumber(""), 0.0f);
}

}  // namespace
}  // namespace korvo::common
