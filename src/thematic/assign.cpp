/*
 * Computes the statistics, range table and range counts in two passes over one shared value array.
 * The first summary needs the values in region order, because the on-screen flags are indexed by
 * region. Each pass then reorders the array in place, so the backup is taken before the first and
 * restored after both. The window pass must run first: it derives the range table that the pass
 * over all regions only counts against.
 */
#include "thematic/assign.h"

#include <algorithm>
#include <span>

#include "thematic/range_derivation.h"
#include "thematic/statistics.h"
#include "thematic/value_backup.h"

namespace korvo::thematic {

namespace {

// A negative count gives an empty span.
std::span<const float> firstValues(const ValueArray& values, int count) {
  return {values.entries.data(), static_cast<std::size_t>(std::max(count, 0))};
}

// Entry k = entry r for every region r on screen, in region order; returns k.
int compactWindowValues(ValueArray& values, std::span<const bool> onScreen, int regionCount) {
  int k = 0;
  for (int r = 0; r < regionCount; ++r) {
    if (!onScreen[static_cast<std::size_t>(r)]) continue;
    putValue(values, getValue(values, r), k);
    ++k;
  }
  return k;
}

void classifyWindow(Session& session, std::span<const bool> onScreen, int regionCount) {
  auto& state = session.thematic;
  const int windowRegions = compactWindowValues(state.values, onScreen, regionCount);
  // sortValues takes the last index, not the count.
  sortValues(state.values, windowRegions - 1);
  // The first m entries are the real data only because sorting puts the large No Data markers
  // last. The order statistics and derivation see just these, while countRanges below gets the No
  // Data entries as well.
  const int m = windowRegions - state.window.noDataCount;
  const auto windowData = firstValues(state.values, m);
  takeOrderStatistics(state.window, orderStatistics(windowData));
  DerivationInput input;
  input.basis = shell::rangeBasis(session);
  input.method = shell::rangeMethod(session);
  input.allMaximum = state.allRegions.maximum;
  input.allMinimum = state.allRegions.minimum;
  input.windowMaximum = state.window.maximum;
  input.windowMinimum = state.window.minimum;
  input.allDataCount = state.allRegions.regionCount - state.allRegions.noDataCount;
  input.windowValues = windowData;
  deriveRangeTable(state.ranges, input);
  countRanges(firstValues(state.values, windowRegions), state.ranges, state.window);
}

void classifyAllRegions(Session& session, int regionCount) {
  auto& state = session.thematic;
  sortValues(state.values, regionCount - 1);
  const int n = regionCount - state.allRegions.noDataCount;
  takeOrderStatistics(state.allRegions, orderStatistics(firstValues(state.values, n)));
  countRanges(firstValues(state.values, regionCount), state.ranges, state.allRegions);
}

}  // namespace

void computeAssign(Session& session) {
  auto& state = session.thematic;
  const int regionCount = std::clamp(session.map.mapSet.globalRegionCount, 0, map::kMaxRegions);
  const std::span<const bool> onScreen(session.map.tables.onScreen.data(), static_cast<std::size_t>(regionCount));
  const SummaryStatistics summary = summaryStatistics(firstValues(state.values, regionCount), onScreen);
  state.allRegions = summary.all;
  state.window = summary.window;
  state.rangeBasisCopy = static_cast<int>(shell::rangeBasis(session));
  saveBackup(session, regionCount);
  classifyWindow(session, onScreen, regionCount);
  restoreBackup(session, regionCount);
  classifyAllRegions(session, regionCount);
  restoreBackup(session, regionCount);
}

}  // namespace korvo::thematic
