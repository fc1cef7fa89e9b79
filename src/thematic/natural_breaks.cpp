#include "thematic/natural_breaks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "thematic/range_derivation.h"

namespace korvo::thematic {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// Prefix sums over the distinct values: entry j holds the sums of values
// 0 to j - 1 of the weights, of the weighted values and of the weighted
// squares. The values are taken from their mean first, so that a class far
// from zero loses no digits when its squares and its sum are subtracted.
struct PrefixSums {
  std::vector<double> weight;
  std::vector<double> sum;
  std::vector<double> squares;
};

PrefixSums prefixSums(const DistinctValues& distinct) {
  const std::size_t d = distinct.values.size();
  double totalWeight = 0, total = 0;
  for (std::size_t j = 0; j < d; ++j) {
    totalWeight += distinct.counts[j];
    total += static_cast<double>(distinct.counts[j]) * distinct.values[j];
  }
  const double mean = total / totalWeight;
  PrefixSums sums{std::vector<double>(d + 1, 0.0), std::vector<double>(d + 1, 0.0), std::vector<double>(d + 1, 0.0)};
  for (std::size_t j = 0; j < d; ++j) {
    const double w = distinct.counts[j];
    const double x = static_cast<double>(distinct.values[j]) - mean;
    sums.weight[j + 1] = sums.weight[j] + w;
    sums.sum[j + 1] = sums.sum[j] + w * x;
    sums.squares[j + 1] = sums.squares[j] + w * x * x;
  }
  return sums;
}

// The sum of squared deviations from their mean of distinct values first to
// last (inclusive), each counted as often as it occurs.
double classCost(const PrefixSums& sums, int first, int last) {
  const double w = sums.weight[at(last + 1)] - sums.weight[at(first)];
  const double s = sums.sum[at(last + 1)] - sums.sum[at(first)];
  const double q = sums.squares[at(last + 1)] - sums.squares[at(first)];
  return std::max(q - s * s / w, 0.0);
}

// One class count c (c + 1 classes) of the programme: below[j] is the least
// cost of values 0 to j in c classes, best[j] that of values 0 to j in c + 1
// classes, whose top class starts at start[j].
struct ProgrammeRow {
  const PrefixSums& sums;
  const std::vector<double>& below;
  std::vector<double>& best;
  int* start;
};

// Fills lastFirst..lastFinal, knowing that their top classes start between
// startFirst and startFinal: the middle value's best start splits the rest.
void fillRow(ProgrammeRow& row, int lastFirst, int lastFinal, int startFirst, int startFinal) {
  if (lastFirst > lastFinal) return;
  const int last = lastFirst + (lastFinal - lastFirst) / 2;
  double least = std::numeric_limits<double>::infinity();
  int bestStart = startFirst;
  for (int first = startFirst; first <= std::min(startFinal, last); ++first) {
    const double cost = row.below[at(first - 1)] + classCost(row.sums, first, last);
    if (cost < least) {
      least = cost;
      bestStart = first;
    }
  }
  row.best[at(last)] = least;
  row.start[last] = bestStart;
  fillRow(row, lastFirst, last - 1, startFirst, bestStart);
  fillRow(row, last + 1, lastFinal, bestStart, startFinal);
}

}  // namespace

DistinctValues distinctValues(std::span<const float> sorted) {
  DistinctValues distinct;
  for (const float v : sorted) {
    if (!distinct.values.empty() && distinct.values.back() == v) {
      ++distinct.counts.back();
    } else {
      distinct.values.push_back(v);
      distinct.counts.push_back(1);
    }
  }
  return distinct;
}

std::vector<int> optimalClassEnds(const DistinctValues& distinct, int classes) {
  const int d = static_cast<int>(distinct.values.size());
  classes = std::min(classes, d);
  if (classes < 1) return {};
  const PrefixSums sums = prefixSums(distinct);
  // Every class below the top one holds at least one value, and so does
  // every class above: with c classes below, the top value lies between c
  // and d - classes + c.
  std::vector<double> below(at(d)), best(at(d));
  for (int last = 0; last <= d - classes; ++last) below[at(last)] = classCost(sums, 0, last);
  std::vector<int> starts(at(classes) * at(d), 0);
  for (int c = 1; c < classes; ++c) {
    ProgrammeRow row{sums, below, best, &starts[at(c) * at(d)]};
    // The top class count is needed for the last value only.
    const int lastFirst = c == classes - 1 ? d - 1 : c;
    fillRow(row, lastFirst, d - classes + c, c, d - 1);
    std::swap(below, best);
  }
  std::vector<int> ends(at(classes));
  int last = d - 1;
  for (int c = classes - 1; c >= 1; --c) {
    ends[at(c)] = last;
    last = starts[at(c) * at(d) + at(last)] - 1;
  }
  ends[0] = last;
  return ends;
}

void naturalBreaks(RangeTable& table, float hi, float lo, std::span<const float> windowValues) {
  const int n = std::clamp(table.rangeCount, 1, kMaxRanges);
  // The values the classes are made of: those from the bottom to the top.
  std::vector<float> classified;
  classified.reserve(windowValues.size());
  for (const float v : windowValues) {
    if (std::isfinite(v) && lo <= v && v <= hi) classified.push_back(v);
  }
  const DistinctValues distinct = distinctValues(classified);
  const std::vector<int> ends = optimalClassEnds(distinct, n);
  const int classes = static_cast<int>(ends.size());
  for (int k = 1; k <= n - 1; ++k) {
    // R(k) is the top of class k from the top. With fewer distinct values
    // than ranges the classes below the last filled one are empty and repeat
    // the lowest value, which the bottom range holds; with no value between
    // the bottom and the top at all, every break is the bottom.
    const int fromBottom = std::max(classes - 1 - k, 0);
    table.bounds[at(k)] = classes == 0 ? lo : distinct.values[at(ends[at(fromBottom)])];
  }
}

}  // namespace korvo::thematic
