// Natural breaks against a plain reference: the O(d² k) programme over the
// distinct values with every class cost summed afresh in long double. The
// derived table must give classes (by the boundary rule) whose total of
// squared deviations is the reference's optimum, and the very breaks of the
// reference wherever that optimum is the only one.
#include "thematic/natural_breaks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "thematic/range_derivation.h"

namespace korvo::thematic {
namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

struct Reference {
  long double cost = 0;
  std::vector<int> ends;  // the last distinct value of each class, from the lowest
  bool unique = true;     // no other partition comes within the tolerance
};

// Squared deviations of distinct values first..last from their mean, by the
// running mean (no cancellation), for every first and last.
std::vector<long double> classCosts(const DistinctValues& distinct) {
  const int d = static_cast<int>(distinct.values.size());
  std::vector<long double> costs(at(d) * at(d), 0);
  for (int first = 0; first < d; ++first) {
    long double weight = 0, mean = 0, squares = 0;
    for (int last = first; last < d; ++last) {
      const long double w = distinct.counts[at(last)];
      const long double x = distinct.values[at(last)];
      weight += w;
      const long double delta = x - mean;
      mean += w * delta / weight;
      squares += w * delta * (x - mean);
      costs[at(first) * at(d) + at(last)] = squares;
    }
  }
  return costs;
}

Reference referencePartition(const DistinctValues& distinct, int classes) {
  const int d = static_cast<int>(distinct.values.size());
  classes = std::min(classes, d);
  const std::vector<long double> costs = classCosts(distinct);
  const auto cost = [&](int first, int last) { return costs[at(first) * at(d) + at(last)]; };
  const long double tolerance = 1e-9L * cost(0, d - 1) + 1e-30L;
  // best[c][j]: values 0..j in c + 1 classes; ways: how many partitions reach it (2 = more than one).
  std::vector<std::vector<long double>> best(at(classes), std::vector<long double>(at(d), 0));
  std::vector<std::vector<int>> ways(at(classes), std::vector<int>(at(d), 1)), start(best.size(), ways[0]);
  for (int j = 0; j < d; ++j) best[0][at(j)] = cost(0, j);
  for (int c = 1; c < classes; ++c) {
    for (int j = c; j < d; ++j) {
      long double least = std::numeric_limits<long double>::infinity();
      for (int i = c; i <= j; ++i) {
        const long double total = best[at(c - 1)][at(i - 1)] + cost(i, j);
        if (total < least - tolerance) {
          least = total;
          start[at(c)][at(j)] = i;
        }
      }
      int count = 0;
      for (int i = c; i <= j; ++i) {
        if (best[at(c - 1)][at(i - 1)] + cost(i, j) <= least + tolerance) count += ways[at(c - 1)][at(i - 1)];
      }
      best[at(c)][at(j)] = least;
      ways[at(c)][at(j)] = std::min(count, 2);
    }
  }
  Reference reference;
  reference.cost = best[at(classes - 1)][at(d - 1)];
  reference.unique = ways[at(classes - 1)][at(d - 1)] == 1;
  reference.ends.assign(at(classes), 0);
  int last = d - 1;
  for (int c = classes - 1; c >= 1; --c) {
    reference.ends[at(c)] = last;
    last = start[at(c)][at(last)] - 1;
  }
  reference.ends[0] = last;
  return reference;
}

RangeTable naturalTable(const std::vector<float>& sorted, int n) {
  RangeTable table;
  table.rangeCount = n;
  DerivationInput input;
  input.basis = shell::RangeBasis::Window;
  input.method = shell::RangeMethod::NaturalBreaks;
  input.windowMaximum = sorted.back();
  input.windowMinimum = sorted.front();
  input.windowValues = sorted;
  deriveRangeTable(table, input);
  return table;
}

struct Classes {
  long double cost = 0;
  int filled = 0;
};

// The classes the boundary rule makes of the values, and their squared deviations.
Classes classesOf(const RangeTable& table, const std::vector<float>& values) {
  std::vector<std::vector<float>> members(at(table.rangeCount));
  for (const float v : values) {
    const int k = rangeOfValue(table, v);
    EXPECT_GE(k, 0) << "value " << v << " falls into no range";
    if (k >= 0) members[at(k)].push_back(v);
  }
  Classes classes;
  for (const auto& member : members) {
    if (member.empty()) continue;
    ++classes.filled;
    long double mean = 0;
    for (const float v : member) mean += v;
    mean /= static_cast<long double>(member.size());
    for (const float v : member) classes.cost += (v - mean) * (v - mean);
  }
  return classes;
}

void expectOptimal(std::vector<float> values, int n) {
  std::sort(values.begin(), values.end());
  const RangeTable table = naturalTable(values, n);
  const DistinctValues distinct = distinctValues(values);
  const Reference reference = referencePartition(distinct, n);
  const Classes classes = classesOf(table, values);
  const long double tolerance = 1e-9L * std::max(reference.cost, 1.0L) + 1e-20L;
  EXPECT_NEAR(static_cast<double>(classes.cost), static_cast<double>(reference.cost), static_cast<double>(tolerance));
  EXPECT_EQ(classes.filled, std::min(n, static_cast<int>(distinct.values.size())));
  for (int k = 1; k < n; ++k) EXPECT_LE(table.bounds[at(k)], table.bounds[at(k - 1)]) << "break " << k;
  if (!reference.unique) return;
  const int filled = static_cast<int>(reference.ends.size());
  for (int k = 1; k < n; ++k) {
    const float expected = distinct.values[at(reference.ends[at(std::max(filled - 1 - k, 0))])];
    EXPECT_EQ(table.bounds[at(k)], expected) << "break " << k;
  }
}

std::vector<float> uniform(std::mt19937& random, int count, float low, float high) {
  std::uniform_real_distribution<float> spread(low, high);
  std::vector<float> values(at(count));
  for (auto& v : values) v = spread(random);
  return values;
}

TEST(NaturalBreaksTest, GivenSmallRandomSetsThenTheBreaksAreTheReferenceOptimum) {
  std::mt19937 random(23);
  std::uniform_int_distribution<int> sizes(2, 40), counts(1, 8);
  for (int round = 0; round < 60; ++round) {
    const int size = sizes(random), n = counts(random);
    SCOPED_TRACE("round " + std::to_string(round) + ": " + std::to_string(size) + " values, " +
                 std::to_string(n) + " ranges");
    expectOptimal(uniform(random, size, -100, 100), n);
  }
}

struct OptimumCase {
  const char* name;
  std::vector<float> values;
  std::vector<int> rangeCounts;
};

std::vector<OptimumCase> optimumCases() {
  std::mt19937 random(5252);
  // Three clusters of different widths and sizes.
  std::vector<float> clusters;
  for (const auto& [centre, width, count] : {std::tuple{10.0f, 1.0f, 120}, {50.0f, 8.0f, 200}, {90.0f, 3.0f, 80}}) {
    std::normal_distribution<float> spread(centre, width);
    for (int i = 0; i < count; ++i) clusters.push_back(spread(random));
  }
  std::uniform_int_distribution<int> integers(0, 30);
  std::vector<float> ties(300);
  for (auto& v : ties) v = static_cast<float>(integers(random));
  // Far from zero: single-precision steps of 1/16 around a million.
  std::vector<float> farFromZero;
  for (int i = 0; i < 200; ++i) farFromZero.push_back(1e6f + static_cast<float>((i * i) % 97) / 16);
  return {
      {"medium random", uniform(random, 500, 0, 100000), {2, 5, 12, 20}},
      {"clustered", clusters, {3, 7, 20}},
      {"ties of thirty-one values", ties, {5, 20}},
      {"far from zero", farFromZero, {4, 20}},
      {"all equal", std::vector<float>(40, 7.25f), {1, 3, 20}},
      {"two values", {3, 3, 3, 9, 9}, {1, 2, 20}},
      {"one value", {-4}, {1, 20}},
  };
}

TEST(NaturalBreaksTest, GivenMediumSetsTiesAndFewValuesThenTheBreaksAreTheReferenceOptimum) {
  for (const OptimumCase& c : optimumCases()) {
    for (const int n : c.rangeCounts) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(n) + " ranges");
      expectOptimal(c.values, n);
    }
  }
}

// Weighted by their counts the distinct values 1, 5 and 9 split after 1;
// each taken once they would split either way.
TEST(NaturalBreaksTest, GivenRepeatedValuesThenEachCountsAsOftenAsItOccurs) {
  const DistinctValues distinct = distinctValues(std::vector<float>{1, 1, 1, 5, 5, 9});
  EXPECT_EQ(distinct.values, (std::vector<float>{1, 5, 9}));
  EXPECT_EQ(distinct.counts, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(optimalClassEnds(distinct, 2), (std::vector<int>{0, 2}));
  EXPECT_EQ(optimalClassEnds(distinct, 5), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(optimalClassEnds(DistinctValues{}, 3).empty());
  EXPECT_TRUE(optimalClassEnds(distinct, 0).empty());
}

}  // namespace
}  // namespace korvo::thematic
