/*
 * Checks the helpers that strip blanks and make capitals; they treat text as single bytes and
 * leave tabs and code page 437 letters alone.
 */
#include "common/text.h"

#include <gtest/gtest.h>

namespace korvo::common {
namespace {

TEST(Text, GivenTrailingBlanksWhenStrippedThenOnlyTheEndLosesThem) {
  EXPECT_EQ(withoutTrailingBlanks("  TITLE  1   "), "  TITLE  1");
  EXPECT_EQ(withoutTrailingBlanks("     "), "");
  EXPECT_EQ(withoutTrailingBlanks(""), "");
  EXPECT_EQ(withoutTrailingBlanks("X\t"), "X\t");  // only blanks count
}

TEST(Text, GivenBlanksAtBothEndsWhenStrippedThenTheInnerBlanksStay) {
  EXPECT_EQ(withoutOuterBlanks("  NEW  YORK   "), "NEW  YORK");
  // Nothing to strip: the text comes back whole.
  EXPECT_EQ(withoutOuterBlanks("12.5"), "12.5");
  EXPECT_EQ(withoutOuterBlanks("    "), "");
  EXPECT_EQ(withoutOuterBlanks(""), "");
  EXPECT_EQ(withoutOuterBlanks("\tX "), "\tX");  // only blanks count
}

TEST(Text, GivenLettersAndOtherCodesWhenUpperCasedThenOnlyATozChange) {
  EXPECT_EQ(upperCased("korvo.key 1a"), "KORVO.KEY 1A");
  // Codes above 127 are negative where char is signed, so these bytes check that the range test
  // for letters holds there too.
  EXPECT_EQ(upperCased("\x84\x94z"), "\x84\x94Z");  // code page 437 letters stay
  EXPECT_EQ(upperCasedLetter('a'), 'A');
  EXPECT_EQ(upperCasedLetter('z'), 'Z');
  EXPECT_EQ(upperCasedLetter('`'), '`');  // the codes beside a and z stay
  EXPECT_EQ(upperCasedLetter('{'), '{');
  EXPECT_EQ(upperCasedLetter('\x84'), '\x84');
}

}  // namespace
}  // namespace korvo::common
