// Assign over a session: both records, the derived table, the counts, and
// every value back in its region afterwards.
#include "thematic/assign.h"

#include <gtest/gtest.h>

#include "support/fake_session.h"
#include "shell/settings_words.h"

namespace korvo::thematic {
namespace {

using shell::RangeBasis;
using shell::RangeMethod;

// Parallel lists: index r is the same region in both, so they must have equal length.
struct Regions {
  std::vector<float> values;
  std::vector<bool> onScreen;
};

// Loads the regions as a single map file. The region count is taken from the values, and onScreen
// is read at the same indexes.
void giveRegions(testing::FakeSession& fake, const Regions& regions) {
  auto& session = fake.session;
  session.map.mapSet.mapFileCount = 1;
  session.map.mapSet.globalRegionCount = static_cast<int>(regions.values.size());
  for (std::size_t r = 0; r < regions.values.size(); ++r) {
    putValue(session.thematic.values, regions.values[r], static_cast<int>(r));
    session.map.tables.onScreen[r] = regions.onScreen[r];
  }
}

// The basis and method go into the settings block as words, while the number of ranges lives in
// the thematic state; all three must be set before computeAssign.
void choose(testing::FakeSession& fake, RangeBasis basis, RangeMethod method, int ranges) {
  auto& words = fake.session.shell.workspace.settingsBlock;
  words[shell::wordIndex(shell::SettingsWord::RangeBasis)] = static_cast<std::int16_t>(basis);
  words[shell::wordIndex(shell::SettingsWord::RangeMethod)] = static_cast<std::int16_t>(method);
  fake.session.thematic.ranges.rangeCount = ranges;
}

// Ten regions valued 10, 9, ..., 1 in region order; the window shows the
// first six (10 to 5) and one region without data.
Regions tenRegions() {
  Regions regions;
  for (int r = 0; r < 10; ++r) {
    regions.values.push_back(static_cast<float>(10 - r));
    regions.onScreen.push_back(r < 6);
  }
  // The eleventh region is on screen, so it counts as no data in the window record as well as in
  // the one for all regions.
  regions.values.push_back(kNoDataMarker);
  regions.onScreen.push_back(true);
  return regions;
}

TEST(AssignTest, GivenAllRegionsAsBasisThenIntervalsSpanTheMapAndTheWindowCountsLeaveAllOthers) {
  testing::FakeSession fake("assign_all_regions");
  giveRegions(fake, tenRegions());
  choose(fake, RangeBasis::AllRegions, RangeMethod::EqualIntervals, 3);
  computeAssign(fake.session);
  const auto& state = fake.session.thematic;
  // Equal steps of (10 - 1) / 3 = 3, going down from the highest value: 10, 7, 4, 1.
  EXPECT_EQ(state.ranges.bounds[0], 10);
  EXPECT_EQ(state.ranges.bounds[1], 7);
  EXPECT_EQ(state.ranges.bounds[2], 4);
  EXPECT_EQ(state.ranges.bounds[3], 1);
  // All regions: (7,10] 8 9 10; (4,7] 5 6 7 (7 on the break: the lower range); [1,4] 1 2 3 4.
  EXPECT_EQ(state.allRegions.rangeCounts[0], 3);
  EXPECT_EQ(state.allRegions.rangeCounts[1], 3);
  EXPECT_EQ(state.allRegions.rangeCounts[2], 4);
  EXPECT_EQ(state.allRegions.noDataCount, 1);
  // Regions without data are included: 3 + 3 + 4 + 1 = 11.
  EXPECT_EQ(state.allRegions.regionCount, 11);
  // The no-data region is left out, so ten values remain and the median is the mean of the middle
  // two, 5 and 6.
  EXPECT_EQ(state.allRegions.median, 5.5f);
  // The window: 10 9 8 | 7 6 5 | none.
  EXPECT_EQ(state.window.regionCount, 7);
  EXPECT_EQ(state.window.noDataCount, 1);
  EXPECT_EQ(state.window.rangeCounts[0], 3);
  EXPECT_EQ(state.window.rangeCounts[1], 3);
  EXPECT_EQ(state.window.rangeCounts[2], 0);
  // The six window values are 5 to 10, with 7 and 8 in the middle.
  EXPECT_EQ(state.window.median, 7.5f);
  // The bounds span the whole map, so no window value can lie outside them.
  EXPECT_EQ(state.window.allOthersCount, 0);
}

TEST(AssignTest, GivenEqualCountsWithTheAllRegionsBasisThenTheBreaksComeFromTheWindow) {
  testing::FakeSession fake("assign_equal_counts");
  giveRegions(fake, tenRegions());
  choose(fake, RangeBasis::AllRegions, RangeMethod::EqualCounts, 2);
  computeAssign(fake.session);
  const auto& ranges = fake.session.thematic.ranges;
  // Window values 5..10: a = 0, b = 5, q = 3, R(1) = v(round(5 - 3)) = v(2) = 7.
  EXPECT_EQ(ranges.bounds[0], 10);
  EXPECT_EQ(ranges.bounds[1], 7);
  // The outer bounds still come from all regions: the bottom is 1, although the smallest value in
  // the window is 5.
  EXPECT_EQ(ranges.bounds[2], 1);
}

TEST(AssignTest, AfterAssignEveryRegionHoldsItsOwnValueAgain) {
  const int sizes[] = {11, 2600};
  for (const int size : sizes) {
    // The size is part of the name, so the two rounds use different directories.
    testing::FakeSession fake("assign_restores_" + std::to_string(size));
    Regions regions;
    for (int r = 0; r < size; ++r) {
      // Scatters the values, starting 0, 37, 74, 10. They repeat after 101 regions, so the 11
      // regions hold distinct values and the 2600 hold many equal ones.
      regions.values.push_back(static_cast<float>((r * 37) % 101));
      // Every third region, starting with region 0, is off screen, so window and map hold
      // different sets.
      regions.onScreen.push_back(r % 3 != 0);
    }
    giveRegions(fake, regions);
    choose(fake, RangeBasis::Window, RangeMethod::EqualCounts, 5);
    computeAssign(fake.session);
    for (int r = 0; r < size; ++r) {
      // Compares region by region, since a check of the values as a set would miss two that had
      // changed places. Whole numbers up to 100 are exact in a float, so plain equality is enough.
      ASSERT_EQ(getValue(fake.session.thematic.values, r), regions.values[static_cast<std::size_t>(r)]) << size << " " << r;
    }
  }
}

TEST(AssignTest, GivenNoDataAnywhereThenMediansModesAndBreaksAreZero) {
  testing::FakeSession fake("assign_no_data");
  // Both regions are on screen, so the two records must agree on everything checked below.
  giveRegions(fake, {{kNoDataMarker, kNoDataMarker}, {true, true}});
  choose(fake, RangeBasis::Window, RangeMethod::EqualCounts, 3);
  computeAssign(fake.session);
  const auto& state = fake.session.thematic;
  for (const Statistics* record : {&state.allRegions, &state.window}) {
    EXPECT_EQ(record->median, 0);
    EXPECT_EQ(record->mode, 0);
    EXPECT_EQ(record->maxFrequency, 0);
    EXPECT_EQ(record->noDataCount, 2);
  }
  // With three ranges, bounds 1 and 2 are the inner breaks; having no values to divide, they come
  // out as 0.
  EXPECT_EQ(state.ranges.bounds[1], 0);
  EXPECT_EQ(state.ranges.bounds[2], 0);
}

}  // namespace
}  // namespace korvo::thematic
