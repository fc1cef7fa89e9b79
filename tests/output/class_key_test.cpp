/*
 * Checks the conversion between a list of real numbers and the fixed table of pattern numbers, and
 * the text form of that table. Numbers fill the entries in order, each one brought into the 16-bit
 * range on the way.
 */
#include "output/class_key.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvo::output {
namespace {

TEST(ClassKey, GivenFewerOrMoreNumbersThanEntriesWhenTakenThenTheRestAreZeroAndTheSurplusIsIgnored) {
  const std::vector<float> few{37, 5};
  const ClassKey short_ = classKeyFromNumbers(few);
  EXPECT_EQ(short_.patterns[0], 37);
  EXPECT_EQ(short_.patterns[1], 5);
  EXPECT_EQ(short_.patterns[kNoDataEntry], 0);

  std::vector<float> many(30);
  for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<float>(i);
  // The table ends at entry 22, so the last seven of the 30 numbers are dropped.
  EXPECT_EQ(classKeyFromNumbers(many).patterns[kNoDataEntry], 22);
}

TEST(ClassKey, GivenNumbersOutsideThePatternRangeWhenTakenThenTheyAreHeldAtTheEnds) {
  EXPECT_EQ(patternNumberFromReal(1e9f), 32767);
  EXPECT_EQ(patternNumberFromReal(-1e9f), -32768);
  // NaN needs its own answer, because converting it to an integer is undefined in C++. Ordinary
  // fractions are cut towards zero.
  EXPECT_EQ(patternNumberFromReal(std::nanf("")), 0);
  EXPECT_EQ(patternNumberFromReal(-12.7f), -12);
}

TEST(ClassKey, GivenAKeyWhenWrittenThenEveryEntryIsAFreeFormatLineWithCrLf) {
  ClassKey key;
  key.patterns[0] = 37;
  key.patterns[1] = -4;
  const std::string text = classKeyText(key);
  // A number that is not negative has a blank where the minus sign would stand.
  EXPECT_EQ(text.substr(0, 11), " 37\r\n-4\r\n 0");
  std::size_t lines = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 23u);
}

}  // namespace
}  // namespace korvo::output
