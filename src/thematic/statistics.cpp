/*
 * Computes the summary figures of a data variable, for all regions and for those in the window
 * side by side. summaryStatistics needs two passes, because the deviations are taken from means
 * known only after the first. orderStatistics works on a list already sorted ascending, and
 * takeOrderStatistics copies its result into a record.
 */
#include "thematic/statistics.h"

#include <cmath>

namespace korvo::thematic {

namespace {

struct Sums {
  float sum = 0;
  float squares = 0;
  int dataCount = 0;
};

// Two separate tests, so the first value can set both extremes. Without any data value the
// record's start values stay.
void takeExtremes(Statistics& record, float v) {
  if (v > record.maximum) record.maximum = v;
  if (v < record.minimum) record.minimum = v;
}

float meanOf(float sum, int count) { return count != 0 ? sum / static_cast<float>(count) : 0.0f; }

// Divides by the count less one: for 2, 4 and 6 the squares sum to 8, and 8 / 2 gives a deviation
// of 2. Fewer than two values give 0.
float deviationOf(float squares, int count) {
  return count > 1 ? std::sqrt(squares / static_cast<float>(count - 1)) : 0.0f;
}

float squaredDistance(float mean, float v) {
  const float difference = mean - v;
  return difference * difference;
}

}  // namespace

SummaryStatistics summaryStatistics(std::span<const float> values, std::span<const bool> onScreen) {
  SummaryStatistics result;
  Statistics& all = result.all;
  Statistics& window = result.window;
  Sums allSums;
  Sums windowSums;
  all.regionCount = static_cast<int>(values.size());
  // First pass.
  for (std::size_t r = 0; r < values.size(); ++r) {
    // A region past the end of onScreen counts as outside the window.
    const bool w = r < onScreen.size() && onScreen[r];
    const float v = values[r];
    if (isNoData(v)) {
      ++all.noDataCount;
      if (w) ++window.noDataCount;
    } else {
      allSums.sum += v;
      if (w) {
        windowSums.sum += v;
        takeExtremes(window, v);
      }
      takeExtremes(all, v);
    }
    if (w) ++window.regionCount;
  }
  // Means.
  allSums.dataCount = all.regionCount - all.noDataCount;
  windowSums.dataCount = window.regionCount - window.noDataCount;
  all.mean = meanOf(allSums.sum, allSums.dataCount);
  window.mean = meanOf(windowSums.sum, windowSums.dataCount);
  // Second pass.
  for (std::size_t r = 0; r < values.size(); ++r) {
    const float v = values[r];
    if (isNoData(v)) continue;
    allSums.squares += squaredDistance(all.mean, v);
    if (r < onScreen.size() && onScreen[r]) windowSums.squares += squaredDistance(window.mean, v);
  }
  all.standardDeviation = deviationOf(allSums.squares, allSums.dataCount);
  window.standardDeviation = deviationOf(windowSums.squares, windowSums.dataCount);
  return result;
}

namespace {

// Halving before adding keeps the sum of two very large values from overflowing. For 1, 3, 5 and 9
// it gives 2.5 + 1.5 = 4.
float medianOf(std::span<const float> v) {
  const std::size_t k = v.size();
  if (k == 0) return 0;
  if (k % 2 == 1) return v[(k - 1) / 2];
  const float upperHalf = v[k / 2] * 0.5f;
  const float lowerHalf = v[k / 2 - 1] * 0.5f;
  return upperHalf + lowerHalf;
}

}  // namespace

// Walks through runs of equal neighbours, which is why the list must be sorted. For 1, 2, 2, 3, 3
// the longest run is 2, modeCount is 2 and mode is 3, the largest of the tied values.
OrderStatistics orderStatistics(std::span<const float> sorted) {
  OrderStatistics order;
  order.median = medianOf(sorted);
  int longest = 0;
  for (std::size_t start = 0; start < sorted.size();) {
    std::size_t end = start + 1;
    while (end < sorted.size() && sorted[end] == sorted[start]) ++end;
    const int length = static_cast<int>(end - start);
    if (length > longest) {
      longest = length;
      // A longer run voids the ties counted so far; the test below then counts this run as the
      // first.
      order.modeCount = 0;
    }
    if (length == longest) {
      ++order.modeCount;
      order.mode = sorted[start];
    }
    start = end;
  }
  order.maxFrequency = static_cast<float>(longest);
  return order;
}

void takeOrderStatistics(Statistics& record, const OrderStatistics& order) {
  record.median = order.median;
  record.mode = order.mode;
  record.maxFrequency = order.maxFrequency;
  record.modeCount = order.modeCount;
}

}  // namespace korvo::thematic
