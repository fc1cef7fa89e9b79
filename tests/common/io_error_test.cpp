/*
 * Checks that an error keeps its number and that its site depends on where in the source it was
 * raised, not on how often.
 */
#include "common/io_error.h"

#include <gtest/gtest.h>

namespace korvo::common {
namespace {

// The default argument is evaluated at the call, so where is the caller's place, not this
// function's.
IoError raisedHere(int number, std::source_location where = std::source_location::current()) {
  return IoError(number, where);
}

TEST(IoErrorTest, EachCallSiteHasItsOwnStableNumber) {
  const IoError first = raisedHere(53);
  const IoError second = raisedHere(53);
  EXPECT_EQ(first.number(), 53);
  EXPECT_NE(first.site(), second.site());
  EXPECT_GE(first.site(), 1);
  EXPECT_LE(first.site(), 32767);
  for (int i = 0; i < 2; ++i) {
    static int seen = 0;
    const IoError again = raisedHere(62);  // one site, reached twice
    if (i == 0) seen = again.site();
    else EXPECT_EQ(again.site(), seen);
  }
}

}  // namespace
}  // namespace korvo::common
