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

TEST(Text, GivenLettersAndOtherCodesWhenUpperCasedThenOnlyATozChange) {
  EXPECT_EQ(upperCased("korvo.key 1a"), "KORVO.KEY 1A");
  EXPECT_EQ(upperCased("\x84\x94z"), "\x84\x94Z");  // code page 437 letters stay
}

}  // namespace
}  // namespace korvo::common
