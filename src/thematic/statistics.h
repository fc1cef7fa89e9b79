#pragma once
// The statistics of the data variable, computed in single precision in the
// order of the old program, so that every digit on the statistics screen
// matches it: sums and sums of squares accumulate region by region, the mean
// is one division, the standard deviation the square root of the sum of
// squares over (count - 1). Nothing here prints.
#include <span>

#include "thematic/thematic_state.h"

namespace korvo::thematic {

struct SummaryStatistics {
  Statistics all;
  Statistics window;
};

// First pass, means and second pass over the regions' values (region r has
// values[r] and onScreen[r]; both spans have one entry per region of the map).
// Fills maximum, minimum, mean, standard deviation, the region counts and the
// no-data counts of both records. A record without a data value keeps the
// start extremes (maximum -1E+35, minimum 1E+35), mean 0 and deviation 0.
SummaryStatistics summaryStatistics(std::span<const float> values, std::span<const bool> onScreen);

struct OrderStatistics {
  float median = 0;
  float mode = 0;
  float maxFrequency = 0;
  int modeCount = 0;
};

// Median, mode, maximum frequency and number of modes of k sorted values
// v(0) <= ... <= v(k - 1). The median of an even count is
// v(k/2) x 0.5 + v(k/2 - 1) x 0.5, each half computed, then added. The mode is
// the value of the last run of the greatest length (the largest value among
// those occurring most often). Without any value everything is 0.
OrderStatistics orderStatistics(std::span<const float> sorted);
void takeOrderStatistics(Statistics& record, const OrderStatistics& order);

}  // namespace korvo::thematic
