// The derivation of the range table by the four methods and the three bases,
// and the boundary rule of the ranges, against cases worked out by hand.
#include "thematic/range_derivation.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "common/number_format.h"

namespace korvo::thematic {
namespace {

using shell::RangeBasis;
using shell::RangeMethod;

RangeTable tableOf(std::vector<float> bounds) {
  RangeTable table;
  table.rangeCount = static_cast<int>(bounds.size()) - 1;
  std::copy(bounds.begin(), bounds.end(), table.bounds.begin());
  return table;
}

std::vector<std::string> printedBounds(const RangeTable& table) {
  std::vector<std::string> out;
  for (int p = 0; p <= table.rangeCount; ++p) out.push_back(common::freeNumber(table.bounds[static_cast<std::size_t>(p)]));
  return out;
}

struct DerivationCase {
  const char* name;
  RangeBasis basis;
  RangeMethod method;
  std::vector<float> before;  // the table as it stands (typed or loaded), giving n
  std::vector<float> window;  // the window's sorted data values
  std::vector<std::string> expected;
  bool allRegionsWithoutData = false;  // else all regions range from -5 to 20
};

TEST(DeriveRangeTableTest, GivenMethodAndBasisThenTheTableIsTheOneWorkedOutByHand) {
  // All regions range from -5 to 20; the window's values from 1 to 10.
  const std::vector<float> oneToTen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const DerivationCase cases[] = {
      {"equal intervals of the window", RangeBasis::Window, RangeMethod::EqualIntervals,
       {0, 0, 0, 0, 0}, oneToTen, {" 10", " 7.75", " 5.5", " 3.25", " 1"}},
      // Step 10 / 3 subtracted twice in single precision: the second break is 3.333334.
      {"repeated subtraction", RangeBasis::EnteredByUser, RangeMethod::EqualIntervals,
       {10, 0, 0, 0}, oneToTen, {" 10", " 6.666667", " 3.333334", " 0"}},
      {"equal intervals of all regions", RangeBasis::AllRegions, RangeMethod::EqualIntervals,
       {0, 0, 0, 0, 0, 0}, oneToTen, {" 20", " 15", " 10", " 5", " 0", "-5"}},
      {"one range", RangeBasis::Window, RangeMethod::EqualIntervals, {0, 0}, oneToTen, {" 10", " 1"}},
      // b = 9, a = 0, q = 10 / 5 = 2: breaks v(7), v(5), v(3), v(1).
      {"equal counts of the window", RangeBasis::Window, RangeMethod::EqualCounts,
       {0, 0, 0, 0, 0, 0}, oneToTen, {" 10", " 8", " 6", " 4", " 2", " 1"}},
      // Top and bottom span all regions, the breaks still come from the window.
      {"equal counts with all regions", RangeBasis::AllRegions, RangeMethod::EqualCounts,
       {0, 0, 0, 0, 0, 0}, oneToTen, {" 20", " 8", " 6", " 4", " 2", "-5"}},
      // q = 4 / 8 = .5: positions 2.5 (rounds up to 3), 2, 1.5, 1, .5, 0 and -.5,
      // which lies before the first value and takes it.
      {"fewer values than ranges", RangeBasis::Window, RangeMethod::EqualCounts,
       {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4}, {" 4", " 4", " 3", " 3", " 2", " 2", " 1", " 1", " 1"}},
      // Typed top and bottom 8 and 3: a = 2 (last value <= 3), b = 7 (first >= 8), q = 6 / 3 = 2.
      {"equal counts between typed bounds", RangeBasis::EnteredByUser, RangeMethod::EqualCounts,
       {8, 0, 0, 3}, oneToTen, {" 8", " 6", " 4", " 3"}},
      {"typed breaks stay", RangeBasis::Window, RangeMethod::EnteredByUser,
       {50, 40, 30, -2}, oneToTen, {" 50", " 40", " 30", "-2"}},
      {"no data in the window", RangeBasis::AllRegions, RangeMethod::EqualCounts,
       {0, 9, 9, 0}, {}, {" 20", " 0", " 0", "-5"}},
      // Nothing to divide: the breaks are 0 between the start values of the extremes.
      {"equal intervals of a window without data", RangeBasis::Window, RangeMethod::EqualIntervals,
       {0, 9, 9, 0}, {}, {"-1E+35", " 0", " 0", " 1E+35"}},
      {"equal intervals of all regions without data", RangeBasis::AllRegions, RangeMethod::EqualIntervals,
       {0, 9, 9, 0}, {}, {"-1E+35", " 0", " 0", " 1E+35"}, true},
      // Natural breaks: each break is the largest value of its class from the top.
      {"natural breaks of two clusters", RangeBasis::Window, RangeMethod::NaturalBreaks,
       {0, 0, 0}, {1, 2, 3, 10, 11, 12}, {" 12", " 3", " 1"}},
      // {1 2 3} {7 8 9} {20}: squared deviations 2 + 2 + 0.
      {"natural breaks of three classes", RangeBasis::Window, RangeMethod::NaturalBreaks,
       {0, 0, 0, 0}, {1, 2, 3, 7, 8, 9, 20}, {" 20", " 9", " 3", " 1"}},
      // {1 1 1} {5 5 9}: 0 + 10.67, against {1 1 1 5 5} {9}: 19.2.
      {"natural breaks weigh repeated values", RangeBasis::Window, RangeMethod::NaturalBreaks,
       {0, 0, 0}, {1, 1, 1, 5, 5, 9}, {" 9", " 1", " 1"}},
      {"natural breaks with all regions", RangeBasis::AllRegions, RangeMethod::NaturalBreaks,
       {0, 0, 0}, {1, 2, 3, 10, 11, 12}, {" 20", " 3", "-5"}},
      // Only 3 to 8 lie between the typed bottom and top: {3 4 5} {6 7 8}.
      {"natural breaks between typed bounds", RangeBasis::EnteredByUser, RangeMethod::NaturalBreaks,
       {8, 0, 3}, oneToTen, {" 8", " 5", " 3"}},
      // Two distinct values, four ranges: 5 in the top range, 2 in the bottom
      // one, the ranges between empty.
      {"fewer distinct values than natural classes", RangeBasis::Window, RangeMethod::NaturalBreaks,
       {0, 0, 0, 0, 0}, {2, 2, 5}, {" 5", " 2", " 2", " 2", " 2"}},
      {"natural breaks without a value between typed bounds", RangeBasis::EnteredByUser,
       RangeMethod::NaturalBreaks, {10, 0, 0, 5}, {1, 2, 20}, {" 10", " 5", " 5", " 5"}},
      {"natural breaks of a window without data", RangeBasis::Window, RangeMethod::NaturalBreaks,
       {0, 9, 9, 0}, {}, {"-1E+35", " 0", " 0", " 1E+35"}},
  };
  for (const auto& c : cases) {
    RangeTable table = tableOf(c.before);
    DerivationInput input;
    input.basis = c.basis;
    input.method = c.method;
    const bool allEmpty = c.allRegionsWithoutData;
    input.allMaximum = allEmpty ? -1e35f : 20;
    input.allMinimum = allEmpty ? 1e35f : -5;
    input.allDataCount = allEmpty ? 0 : 25;
    input.windowMaximum = c.window.empty() ? -1e35f : c.window.back();
    input.windowMinimum = c.window.empty() ? 1e35f : c.window.front();
    input.windowValues = c.window;
    deriveRangeTable(table, input);
    EXPECT_EQ(printedBounds(table), c.expected) << c.name;
    EXPECT_EQ(table.hi, table.bounds[0]) << c.name;
    EXPECT_EQ(table.lo, table.bounds[static_cast<std::size_t>(table.rangeCount)]) << c.name;
  }
}

TEST(DeriveRangeTableTest, GivenARangeCountOfZeroThenOneRangeIsDerivedWithoutDividingByZero) {
  RangeTable table;
  table.rangeCount = 0;
  DerivationInput input;
  input.windowMaximum = 4;
  input.windowMinimum = 2;
  deriveRangeTable(table, input);
  EXPECT_EQ(table.rangeCount, 1);
  EXPECT_EQ(printedBounds(table), (std::vector<std::string>{" 4", " 2"}));
}

struct ClassCase {
  float value;
  int range;
  bool allOthers;
};

TEST(RangeOfValueTest, AValueOnABreakBelongsToTheRangeWhoseTopItIsAndTheBottomIsInclusive) {
  const RangeTable table = tableOf({10, 6, 3, 0});
  const ClassCase cases[] = {
      {10, 0, false},      // the top belongs to the top range
      {6, 1, false},       // on a break: the lower of the two ranges
      {6.5f, 0, false},
      {3, 2, false},
      {0, 2, false},       // the bottom belongs to the bottom range
      {10.5f, -1, true},   // above the top
      {-1, -1, true},      // below the bottom
      {1e35f, -1, false},  // exactly 1E+35: data, but not All Others
      {kNoDataMarker, -1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rangeOfValue(table, c.value), c.range) << c.value;
    EXPECT_EQ(isAllOthers(table, c.value), c.allOthers) << c.value;
  }
}

TEST(RangeOfValueTest, GivenOneRangeThenItHoldsEveryValueFromBottomToTop) {
  const RangeTable table = tableOf({5, 1});
  EXPECT_EQ(rangeOfValue(table, 5), 0);
  EXPECT_EQ(rangeOfValue(table, 1), 0);
  EXPECT_EQ(rangeOfValue(table, 3), 0);
  EXPECT_EQ(rangeOfValue(table, 0.99f), -1);
}

TEST(CountRangesTest, GivenEqualCountsOfOneToTenThenEveryRangeCountsTwo) {
  const RangeTable table = tableOf({10, 8, 6, 4, 2, 1});
  const std::vector<float> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, kNoDataMarker, 11};
  Statistics record;
  countRanges(values, table, record);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(record.rangeCounts[static_cast<std::size_t>(k)], 2) << k;
  EXPECT_EQ(record.allOthersCount, 1);
}

// Invariant: for a table in order, every value lies in exactly one range, or is
// All Others, or is no data; the counts add up to the values.
TEST(CountRangesTest, GivenOrderedTablesThenCountsAllOthersAndNoDataAddUpToTheValues) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-50, 50);
  std::uniform_int_distribution<int> ranges(1, 20);
  for (int round = 0; round < 50; ++round) {
    const int n = ranges(random);
    std::vector<float> bounds(static_cast<std::size_t>(n + 1));
    for (auto& b : bounds) b = spread(random);
    std::sort(bounds.rbegin(), bounds.rend());
    const RangeTable table = tableOf(bounds);
    std::vector<float> values(200);
    for (auto& v : values) v = spread(random);
    values[0] = kNoDataMarker;
    values[1] = bounds[1 % bounds.size()];  // one on a break
    Statistics record;
    countRanges(values, table, record);
    const int inRanges = std::accumulate(record.rangeCounts.begin(), record.rangeCounts.end(), 0);
    EXPECT_EQ(inRanges + record.allOthersCount + 1, 200) << "round " << round;
  }
}

}  // namespace
}  // namespace korvo::thematic
