// Which class a value falls into, on every kind of bound.
#include "thematic/class_of_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvo::thematic {
namespace {

RangeTable threeRanges() {
  RangeTable ranges;
  ranges.rangeCount = 3;
  ranges.bounds[0] = 30;  // R(0), the top
  ranges.bounds[1] = 20;
  ranges.bounds[2] = 10;
  ranges.bounds[3] = 0;   // R(3), the bottom
  return ranges;
}

TEST(ClassOfValue, GivenValuesOnAndBetweenTheBoundsWhenClassedThenEachBoundBelongsToTheClassBelowIt) {
  const RangeTable ranges = threeRanges();
  const ValueClass c1{ValueGroup::Class, 1}, c2{ValueGroup::Class, 2}, c3{ValueGroup::Class, 3};
  const ValueClass others{ValueGroup::AllOthers, 0}, noData{ValueGroup::NoData, 0};
  struct Case {
    float value;
    ValueClass expected;
  };
  const Case cases[] = {
      {30, c1},      // R(0) belongs to class 1
      {25, c1},
      {20, c2},      // R(1) belongs to class 2
      {10.5f, c2},
      {10, c3},      // R(2) belongs to class 3
      {0, c3},       // R(N), the bottom bound, belongs to class N
      {30.001f, others},
      {-0.001f, others},
      {1e35f, noData},
      {1e36f, noData},  // the no-data marker
  };
  for (const Case& c : cases) EXPECT_EQ(classOfValue(ranges, c.value), c.expected) << c.value;
}

TEST(ClassOfValue, GivenOneRangeWhenClassedThenBothBoundsBelongToIt) {
  RangeTable ranges;
  ranges.rangeCount = 1;
  ranges.bounds[0] = 5;
  ranges.bounds[1] = 1;
  EXPECT_EQ(classOfValue(ranges, 5), (ValueClass{ValueGroup::Class, 1}));
  EXPECT_EQ(classOfValue(ranges, 1), (ValueClass{ValueGroup::Class, 1}));
  EXPECT_EQ(classOfValue(ranges, 0.5f), (ValueClass{ValueGroup::AllOthers, 0}));
}

TEST(ClassOfValue, GivenBoundsOutOfOrderWhenNoRuleHoldsThenTheLastClassIsUsed) {
  RangeTable ranges;
  ranges.rangeCount = 2;
  ranges.bounds[0] = 10;
  ranges.bounds[1] = 20;  // out of order
  ranges.bounds[2] = 0;
  EXPECT_EQ(classOfValue(ranges, 15), (ValueClass{ValueGroup::Class, 2}));
  // A value that is no number passes every test and is kept in the last class as well.
  EXPECT_EQ(classOfValue(ranges, std::numeric_limits<float>::quiet_NaN()), (ValueClass{ValueGroup::Class, 2}));
}

TEST(ClassOfValue, GivenRandomValuesWhenClassedThenEveryValueInsideTheRangesHasExactlyOneClassHoldingIt) {
  const RangeTable ranges = threeRanges();
  for (int i = -50; i <= 350; ++i) {
    const float v = static_cast<float>(i) / 10;
    const ValueClass c = classOfValue(ranges, v);
    if (v < 0 || v > 30) {
      EXPECT_EQ(c.group, ValueGroup::AllOthers) << v;
      continue;
    }
    ASSERT_EQ(c.group, ValueGroup::Class) << v;
    const int k = c.classFromTop;
    EXPECT_LE(v, ranges.bounds[static_cast<std::size_t>(k - 1)]) << v;
    EXPECT_TRUE(v > ranges.bounds[static_cast<std::size_t>(k)] || k == 3) << v;
  }
  EXPECT_EQ(classKeyEntryOf(ranges, 1), 3);  // the top class takes the key's highest class entry
  EXPECT_EQ(classKeyEntryOf(ranges, 3), 1);
}

}  // namespace
}  // namespace korvo::thematic
