/*
 * Checks that a number's text is shortened when long and marked by its style.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

namespace korvo::common {
namespace {

TEST(NumberText, GivenValuesAndStylesWhenWrittenThenLongFormsAreCutAndStylesMarked) {
  struct Case {
    float value;
    NumberStyle style;
    const char* expected;
  };
  // The dollar sign goes between the sign position and the digits, the percent sign at the end.
  // For 2e36 the words No Data replace the whole text and the Percent style adds nothing.
  const Case cases[] = {
      {12.5f, NumberStyle::Plain, " 12.5"},
      {12.5f, NumberStyle::Percent, " 12.5%"},
      {12.5f, NumberStyle::Dollar, " $12.5"},
      {-7.0f, NumberStyle::Dollar, "-$7"},
      {0.5f, NumberStyle::Plain, " .5"},
      {1234567.0f, NumberStyle::Plain, " 1234567"},   // 8 characters: kept whole
      {123.4567f, NumberStyle::Plain, " 123.4567"},   // 9 characters: kept whole
      {12.34567f, NumberStyle::Plain, " 12.34567"},
      {1.234567e12f, NumberStyle::Plain, " 1.23E+12"},  // first 5 and last 4 of " 1.234567E+12"
      {-1.5e-9f, NumberStyle::Plain, "-1.5E-09"},
      {2e36f, NumberStyle::Percent, "No Data"},
  };
  for (const Case& c : cases) EXPECT_EQ(numberText(c.value, c.style), c.expected) << c.value;
}

}  // namespace
}  // namespace korvo::common
