// The statistics of all regions and of the window, against cases worked out
// by hand (and, where the last digit depends on single precision, by adding
// and dividing in single precision step by step on paper).
#include "thematic/statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/number_format.h"

namespace korvo::thematic {
namespace {

using common::freeNumber;

// The four text fields hold what freeNumber prints: a number that is not negative has a blank
// where the minus sign would stand, and a fraction has no zero before its point, as in " .83666".
// A null deviation leaves that check out.
struct SummaryCase {
  const char* name;
  std::vector<float> values;
  const char* maximum;
  const char* minimum;
  const char* mean;
  const char* deviation;
  int noData;
};

TEST(SummaryStatisticsTest, GivenAllRegionsOnScreenThenBothRecordsHoldTheSameMoments) {
  const SummaryCase cases[] = {
      {"two values", {1, 4}, " 4", " 1", " 2.5", " 2.12132", 0},
      {"1 2 2 3 3", {1, 2, 2, 3, 3}, " 3", " 1", " 2.2", " .83666", 0},
      {"all different", {5, 1, 3}, " 5", " 1", " 3", " 2", 0},
      {"one value", {7}, " 7", " 7", " 7", " 0", 0},
      // 1.1 + 2.2 + ... in single precision: mean 4.4, deviation from 33.88 / 6.
      {"sevenths of 7.7", {1.1f, 2.2f, 3.3f, 4.4f, 5.5f, 6.6f, 7.7f}, " 7.7", " 1.1", " 4.4", " 2.376272", 0},
      // The squares overflow single precision here; the deviation is not checked.
      {"exactly 1E+35 is data", {1e35f, 1}, " 1E+35", " 1", " 5E+34", nullptr, 0},
      {"no-data markers skipped", {kNoDataMarker, 2, kNoDataMarker, 4}, " 4", " 2", " 3", " 1.414214", 2},
      {"no data at all", {kNoDataMarker, kNoDataMarker}, "-1E+35", " 1E+35", " 0", " 0", 2},
  };
  for (const auto& c : cases) {
    // A plain array, because std::vector<bool> packs its bits and cannot be viewed as a span of
    // bool. A case may have at most 16 values, or the span would run past the array.
    bool onScreen[16];
    std::fill(std::begin(onScreen), std::end(onScreen), true);
    const auto result = summaryStatistics(c.values, std::span<const bool>(onScreen, c.values.size()));
    // With every region on screen the window sees the same values as the whole map, so one set of
    // expectations serves both records. The deviation divides by n - 1: for 1 and 4 the squares
    // add up to 4.5, and the root of 4.5 / 1 is 2.12132.
    for (const Statistics* record : {&result.all, &result.window}) {
      EXPECT_EQ(freeNumber(record->maximum), c.maximum) << c.name;
      EXPECT_EQ(freeNumber(record->minimum), c.minimum) << c.name;
      EXPECT_EQ(freeNumber(record->mean), c.mean) << c.name;
      if (c.deviation) {
        EXPECT_EQ(freeNumber(record->standardDeviation), c.deviation) << c.name;
      }
      EXPECT_EQ(record->noDataCount, c.noData) << c.name;
      // Regions without data count here too: the case with two markers alone expects two regions
      // and two without data.
      EXPECT_EQ(record->regionCount, static_cast<int>(c.values.size())) << c.name;
    }
  }
}

// The window holds regions 0, 2 and 3. The value 100 lies outside it, so it shows in the record of
// all regions and must leave no trace in the window's.
TEST(SummaryStatisticsTest, GivenPartOfTheMapInTheWindowThenTheWindowCountsOnlyItsRegions) {
  const std::vector<float> values{2, 100, 4, kNoDataMarker, kNoDataMarker};
  const bool onScreen[] = {true, false, true, true, false};
  const auto result = summaryStatistics(values, onScreen);
  EXPECT_EQ(result.all.regionCount, 5);
  EXPECT_EQ(result.all.noDataCount, 2);
  // Three regions have data: (2 + 100 + 4) / 3 = 35.33333. The marker would wreck the mean if it
  // were added in.
  EXPECT_EQ(freeNumber(result.all.mean), " 35.33333");
  EXPECT_EQ(freeNumber(result.all.standardDeviation), " 56.01191");
  EXPECT_EQ(result.window.regionCount, 3);  // with or without data
  EXPECT_EQ(result.window.noDataCount, 1);
  EXPECT_EQ(result.window.maximum, 4);
  EXPECT_EQ(result.window.minimum, 2);
  EXPECT_EQ(result.window.mean, 3);
  // From 2 and 4 around 3: the root of (1 + 1) / 1.
  EXPECT_EQ(freeNumber(result.window.standardDeviation), " 1.414214");
}

// With nothing counted the maximum stays below the minimum, which tells an empty record from one
// with data; mean and deviation are 0, not the result of a division by zero.
TEST(SummaryStatisticsTest, GivenAnEmptyWindowThenItsRecordKeepsTheStartValues) {
  const std::vector<float> values{2, 4};
  const bool onScreen[] = {false, false};
  const auto result = summaryStatistics(values, onScreen);
  EXPECT_EQ(result.window.regionCount, 0);
  EXPECT_EQ(result.window.maximum, -1e35f);
  EXPECT_EQ(result.window.minimum, 1e35f);
  EXPECT_EQ(result.window.mean, 0);
  EXPECT_EQ(result.window.standardDeviation, 0);
}

// The values must be given in ascending order, as the median is taken by position. The frequency
// is how often the mode occurs, and modes is how many different values occur that often.
struct OrderCase {
  const char* name;
  std::vector<float> sorted;
  float median;
  float mode;
  float frequency;
  int modes;
};

TEST(OrderStatisticsTest, GivenSortedValuesThenMedianModeAndFrequencyAreThoseWorkedOutByHand) {
  const OrderCase cases[] = {
      {"two values: the sum of halves", {1, 4}, 2.5f, 4, 1, 2},
      {"1 2 2 3 3: bimodal, the larger mode", {1, 2, 2, 3, 3}, 2, 3, 2, 2},
      {"all different", {1, 3, 5}, 3, 5, 1, 3},
      {"one value", {7}, 7, 7, 1, 1},
      {"unimodal", {1, 2, 2, 2, 9}, 2, 2, 3, 1},
      {"three modes", {1, 1, 4, 4, 6, 6, 8}, 4, 6, 2, 3},
      {"even count of large values", {3e38f, 3e38f}, 3e38f, 3e38f, 2, 1},
      {"no value at all", {}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const OrderStatistics order = orderStatistics(c.sorted);
    // In 1 1 4 4 6 6 8 the fourth of seven values is 4; 1, 4 and 6 occur twice each, so there are
    // three modes and the largest, 6, is reported. For an even count the two middle values are
    // halved before they are added: 3E+38 + 3E+38 would overflow single precision.
    EXPECT_EQ(order.median, c.median) << c.name;
    EXPECT_EQ(order.mode, c.mode) << c.name;
    EXPECT_EQ(order.maxFrequency, c.frequency) << c.name;
    EXPECT_EQ(order.modeCount, c.modes) << c.name;
  }
}

}  // namespace
}  // namespace korvo::thematic
