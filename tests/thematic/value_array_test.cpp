/*
 * Checks the fixed-size array of region values: its bounds, its no-data entries and above all its
 * sort. The tests load a fresh array through putValue, call sortValues with the index of the last
 * entry to sort, and read the front of the array back through getValue. Where the values have one
 * clear order, std::sort on a copy supplies the expected result. Zeroes of both signs and NaN have
 * no such order, so for them the expected sequence is written out and compared bit by bit.
 */
#include "thematic/value_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace korvo::thematic {
namespace {

// Puts value i at index i. Entries past the end of the list keep the no-data marker they start
// with, and putValue would drop values beyond the array's size.
ValueArray arrayOf(const std::vector<float>& values) {
  ValueArray array;
  for (std::size_t i = 0; i < values.size(); ++i) putValue(array, values[i], static_cast<int>(i));
  return array;
}

// Copies entries into a vector so that a whole run can be compared, and printed on failure, at
// once.
std::vector<float> firstEntries(const ValueArray& array, int count) {
  std::vector<float> out;
  for (int i = 0; i < count; ++i) out.push_back(getValue(array, i));
  return out;
}

TEST(ValueArrayTest, StartsWithNoDataInEveryEntry) {
  const ValueArray array;
  EXPECT_EQ(getValue(array, 0), kNoDataMarker);
  EXPECT_EQ(getValue(array, kValueArrayEntries - 1), kNoDataMarker);
  EXPECT_TRUE(isNoData(kNoDataMarker));
  EXPECT_FALSE(isNoData(1e35f));  // exactly 1E+35 is data for the statistics
}

// The first index past the end and -1 are the two nearest misses. The count over all entries shows
// that the 7 was not written to some other place, such as a clamped index.
TEST(ValueArrayTest, GivenIndexOutsideTheArrayWhenPutThenNothingIsWrittenAndGetReadsNoData) {
  ValueArray array;
  putValue(array, 7.0f, kValueArrayEntries);
  putValue(array, 7.0f, -1);
  EXPECT_EQ(getValue(array, kValueArrayEntries), kNoDataMarker);
  EXPECT_EQ(getValue(array, -1), kNoDataMarker);
  EXPECT_EQ(std::count(array.entries.begin(), array.entries.end(), 7.0f), 0);
}

TEST(ValueArrayTest, SwapExchangesTwoEntries) {
  ValueArray array = arrayOf({1, 2, 3});
  swapValues(array, 0, 2);
  EXPECT_EQ(firstEntries(array, 3), (std::vector<float>{3, 2, 1}));
  swapValues(array, 0, kValueArrayEntries);  // outside: nothing happens
  EXPECT_EQ(getValue(array, 0), 3);
}

struct SortCase {
  const char* name;
  std::vector<float> values;
};

// Small shapes that a partitioning sort can trip over: equal keys, input already in order or
// reversed, and infinities next to denormals.
TEST(SortValuesTest, GivenSmallArraysWhenSortedThenEntriesStandInAscendingOrder) {
  const SortCase cases[] = {
      {"two", {2, 1}},
      {"all equal", {5, 5, 5, 5, 5, 5, 5}},
      {"already ascending", {1, 2, 3, 4, 5, 6}},
      {"descending", {6, 5, 4, 3, 2, 1}},
      {"negative and positive", {-1.5f, 3, 0, -7, 2.25f}},
      {"no-data among values", {kNoDataMarker, 3, kNoDataMarker, -2, 1e35f, 0}},
      {"modes", {3, 1, 2, 3, 2}},
      {"extremes", {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 1e-45f, -1e-45f,
                    std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 0, kNoDataMarker, -1e-38f}},
  };
  for (const auto& c : cases) {
    ValueArray array = arrayOf(c.values);
    // The second argument is the last index, not a count: six values are sorted with 5.
    sortValues(array, static_cast<int>(c.values.size()) - 1);
    std::vector<float> expected = c.values;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(firstEntries(array, static_cast<int>(c.values.size())), expected) << c.name;
  }
}

// Callers can rely on this order: after the sort the values with data stand together from index 0,
// with the markers behind them.
TEST(SortValuesTest, GivenNoDataMarkersWhenSortedThenTheyEndAtTheTopIndexes) {
  ValueArray array = arrayOf({kNoDataMarker, 4, kNoDataMarker, 1});
  sortValues(array, 3);
  EXPECT_EQ(firstEntries(array, 4), (std::vector<float>{1, 4, kNoDataMarker, kNoDataMarker}));
}

// The entries are deliberately out of order, so a sort that touched them would show.
TEST(SortValuesTest, SortOfOneEntryOrNoneTouchesNothing) {
  ValueArray array = arrayOf({9, 3, 1});
  sortValues(array, 0);
  EXPECT_EQ(firstEntries(array, 3), (std::vector<float>{9, 3, 1}));
  sortValues(array, -1);
  EXPECT_EQ(firstEntries(array, 3), (std::vector<float>{9, 3, 1}));
}

// The 0 at index 3 is the smallest entry. A sort that went one too far would bring it to the
// front.
TEST(SortValuesTest, SortsOnlyUpToLastAndLeavesTheRest) {
  ValueArray array = arrayOf({3, 2, 1, 0});
  sortValues(array, 2);
  EXPECT_EQ(firstEntries(array, 4), (std::vector<float>{1, 2, 3, 0}));
}

// Zero and minus zero compare equal, NaN compares with nothing: where such
// values are among the entries, the order they end in is the one the old
// quicksort gives, bit for bit.
TEST(SortValuesTest, GivenZeroesOfBothSignsOrNaNWhenSortedThenTheOldOrderIsKept) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    std::vector<float> values, expected;
  } cases[] = {
      {"zero before minus zero", {0.0f, -0.0f}, {0.0f, -0.0f}},
      {"minus zero before zero", {-0.0f, 0.0f}, {-0.0f, 0.0f}},
      {"NaN first", {nan, 1}, {nan, 1}},
      {"minus zero among values", {2, -0.0f, 1, 0.0f}, {-0.0f, 0.0f, 1, 2}},
  };
  // Comparing floats would not do here: 0 == -0 would hide a swapped pair, and NaN differs even
  // from itself, so a correct result would fail. As bits, 0 is 00000000 and -0 is 80000000 in
  // hexadecimal.
  const auto bits = [](const std::vector<float>& v) {
    std::vector<std::uint32_t> b;
    for (const float f : v) b.push_back(std::bit_cast<std::uint32_t>(f));
    return b;
  };
  for (const auto& c : cases) {
    ValueArray array = arrayOf(c.values);
    sortValues(array, static_cast<int>(c.values.size()) - 1);
    EXPECT_EQ(bits(firstEntries(array, static_cast<int>(c.values.size()))), bits(c.expected)) << c.name;
  }
}

// Large arrays of awkward shapes: the sort must end, order them, and keep
// every value (a permutation of the input).
TEST(SortValuesTest, GivenLargeArraysOfManyShapesWhenSortedThenTheyAreOrderedPermutations) {
  // The fixed seed gives the same input on each run with the same library, so a failure can be
  // repeated.
  std::mt19937 random(12345);
  std::uniform_real_distribution<float> spread(-1000.0f, 1000.0f);
  std::uniform_int_distribution<int> few(0, 3);
  // All 5000 values must fit in a ValueArray; putValue ignores an index outside it, and the
  // comparison below would then fail.
  const int n = 5000;
  // The extremes of the float range, denormals among them, over and over.
  const float extremes[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 1e-45f,
                            -1e-45f, std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 0,
                            kNoDataMarker, -1e-38f, 1e-38f, -3.5f};
  std::vector<std::vector<float>> shapes(6, std::vector<float>(n));
  for (int i = 0; i < n; ++i) {
    // There are 11 extremes and 7 shares no factor with 11, so the index visits each of them
    // before it repeats: 0, 7, 3, 10, 6 and so on.
    shapes[5][static_cast<std::size_t>(i)] = extremes[static_cast<std::size_t>(i * 7) % std::size(extremes)];
    shapes[0][static_cast<std::size_t>(i)] = spread(random);
    shapes[1][static_cast<std::size_t>(i)] = static_cast<float>(i);
    shapes[2][static_cast<std::size_t>(i)] = static_cast<float>(n - i);
    // Only four different values, so each stands in the array many hundreds of times; long runs of
    // equal keys are hard on a quicksort.
    shapes[3][static_cast<std::size_t>(i)] = static_cast<float>(few(random));
    // Rises from 0 to 2499, then falls from 2500 to 1.
    shapes[4][static_cast<std::size_t>(i)] = static_cast<float>(i < n / 2 ? i : n - i);  // organ pipe
  }
  for (std::size_t s = 0; s < shapes.size(); ++s) {
    ValueArray array = arrayOf(shapes[s]);
    sortValues(array, n - 1);
    std::vector<float> expected = shapes[s];
    std::sort(expected.begin(), expected.end());
    // Equality with the sorted copy proves both points at once: the order is right, and no value
    // was lost or doubled.
    EXPECT_EQ(firstEntries(array, n), expected) << "shape " << s;
  }
}

}  // namespace
}  // namespace korvo::thematic
