/*
 * Fills the range table and sorts values into it. deriveRangeTable picks the top and bottom, lets
 * the method's break rule write the inner bounds, then stores both ends. valueInRange holds the
 * boundary rule, and rangeOfValue and countRanges both go through it, so that lookups and counts
 * agree on a value that equals a break. Counting reads the bounds, so it has to follow the
 * derivation.
 */
#include "thematic/range_derivation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvo::thematic {

namespace {

using shell::RangeBasis;
using shell::RangeMethod;

int rangeCountOf(const RangeTable& table) { return std::clamp(table.rangeCount, 1, kMaxRanges); }

float& bound(RangeTable& table, int p) { return table.bounds[static_cast<std::size_t>(p)]; }
float boundAt(const RangeTable& table, int p) { return table.bounds[static_cast<std::size_t>(p)]; }

struct TopAndBottom {
  float hi;
  float lo;
};

// Typed ends are read from the table itself, so they must be in bounds before the derivation
// starts. A typed method takes them whatever the basis is.
TopAndBottom basisBounds(const RangeTable& table, const DerivationInput& input) {
  if (input.basis == RangeBasis::EnteredByUser || input.method == RangeMethod::EnteredByUser) {
    return {boundAt(table, 0), boundAt(table, rangeCountOf(table))};
  }
  if (input.basis == RangeBasis::AllRegions) return {input.allMaximum, input.allMinimum};
  return {input.windowMaximum, input.windowMinimum};
}

using BreakRule = void (*)(RangeTable&, float, float, std::span<const float>);
// By the range method word: 0 equal intervals, 1 equal counts, 2 entered by
// the user, 3 natural breaks.
constexpr std::array<BreakRule, 4> kBreakRules{equalIntervalBreaks, equalCountBreaks, enteredBreaks, naturalBreaks};

// Top and bottom come from data the basis does not have.
bool basisWithoutData(const DerivationInput& input) {
  if (input.basis == RangeBasis::EnteredByUser || input.method == RangeMethod::EnteredByUser) return false;
  return input.basis == RangeBasis::AllRegions ? input.allDataCount <= 0 : input.windowValues.empty();
}

void zeroBreaks(RangeTable& table) {
  for (int p = 1; p <= rangeCountOf(table) - 1; ++p) bound(table, p) = 0;
}

// A method word past the end of the table falls back to enteredBreaks, which leaves the breaks as
// they stand.
BreakRule breakRuleFor(RangeMethod method) {
  const auto index = static_cast<std::size_t>(method);
  return index < kBreakRules.size() ? kBreakRules[index] : enteredBreaks;
}

}  // namespace

void equalIntervalBreaks(RangeTable& table, float hi, float lo, std::span<const float>) {
  const int n = rangeCountOf(table);
  // With hi 100, lo 0 and n 4 the step is 25 and the breaks are 75, 50 and 25. Rounding from the
  // repeated subtraction stays in the breaks, as the caller stores hi and lo themselves at the
  // ends.
  const float step = (hi - lo) / static_cast<float>(n);
  float c = hi;
  for (int p = 1; p <= n - 1; ++p) {
    c = c - step;
    bound(table, p) = c;
  }
}

void equalCountBreaks(RangeTable& table, float hi, float lo, std::span<const float> v) {
  const int n = rangeCountOf(table);
  const int m = static_cast<int>(v.size());
  if (m == 0) {
    // No data value in the window: there is nothing to count, the breaks are 0.
    zeroBreaks(table);
    return;
  }
  // Neither scan stops at its first match: a ends on the last value at or below lo, b on the first
  // at or above hi. For 1, 1, 2, 3, 3 with lo 1 and hi 3 that gives a = 1 and b = 3, so repeated
  // extremes count once.
  int a = 0;
  for (int p = 0; p < m; ++p) {
    if (v[static_cast<std::size_t>(p)] <= lo) a = p;
  }
  int b = m - 1;
  for (int p = m - 1; p >= 0; --p) {
    if (v[static_cast<std::size_t>(p)] >= hi) b = p;
  }
  // Values 1 to 8 in 4 ranges, with lo 1 and hi 8, give a = 0, b = 7 and q = 2; the positions 5, 3
  // and 1 make the breaks 6, 4 and 2, two values to a range.
  const float q = static_cast<float>(b - a + 1) / static_cast<float>(n);
  for (int p = 1; p <= n - 1; ++p) {
    const float position = static_cast<float>(b) - static_cast<float>(p) * q;
    // Halves away from zero. A position before the first value (fewer values
    // than about half the ranges) takes the first value; one past the last
    // (bounds typed upside down) the last.
    const long index = std::clamp(std::lround(position), 0L, static_cast<long>(m - 1));
    bound(table, p) = v[static_cast<std::size_t>(index)];
  }
}

void enteredBreaks(RangeTable&, float, float, std::span<const float>) {}

void deriveRangeTable(RangeTable& table, const DerivationInput& input) {
  table.rangeCount = rangeCountOf(table);
  const TopAndBottom bounds = basisBounds(table, input);
  if (basisWithoutData(input)) {
    zeroBreaks(table);
  } else {
    breakRuleFor(input.method)(table, bounds.hi, bounds.lo, input.windowValues);
  }
  bound(table, 0) = bounds.hi;
  bound(table, table.rangeCount) = bounds.lo;
  table.hi = bounds.hi;
  table.lo = bounds.lo;
}

bool valueInRange(const RangeTable& table, int k, float v) {
  const int n = rangeCountOf(table);
  if (k < 0 || k >= n) return false;
  const float top = boundAt(table, k);
  const float bottom = boundAt(table, k + 1);
  const bool bottomRange = k == n - 1;
  return (bottomRange ? bottom <= v : bottom < v) && v <= top;
}

int rangeOfValue(const RangeTable& table, float v) {
  const int n = rangeCountOf(table);
  for (int k = 0; k < n; ++k) {
    if (valueInRange(table, k, v)) return k;
  }
  return -1;
}

bool isAllOthers(const RangeTable& table, float v) {
  const float hi = boundAt(table, 0);
  const float lo = boundAt(table, rangeCountOf(table));
  return v < kNoDataAbove && (v > hi || v < lo);
}

void countRanges(std::span<const float> values, const RangeTable& table, Statistics& record) {
  const int n = rangeCountOf(table);
  record.rangeCounts.fill(0);
  record.allOthersCount = 0;
  for (const float v : values) {
    // The loop goes on after a match: with bounds out of order the ranges can overlap, and a value
    // then counts in each one that holds it. Bounds 10, 2, 5, 0 put the value 3 in ranges 0 and 2.
    for (int k = 0; k < n; ++k) {
      if (valueInRange(table, k, v)) ++record.rangeCounts[static_cast<std::size_t>(k)];
    }
    if (isAllOthers(table, v)) ++record.allOthersCount;
  }
}

}  // namespace korvo::thematic
