#pragma once
// Natural breaks: the classes of consecutive sorted values that make the
// values within each class as alike as possible, that is the partition with
// the least total of squared deviations from each class's mean (the optimum
// of one-dimensional classification). Pure functions; nothing prints.
//
// The partition is made over the distinct values, each weighted by how often
// it occurs, so that equal values never fall into two classes. It is exact:
// the dynamic programme over the classes, in which the best start of the top
// class never moves down when the top value moves up (the squared-deviation
// cost obeys the quadrangle inequality), so that each class count is filled
// by divide and conquer: O(k d log d) for d distinct values and k classes.
// Sums are kept in double precision.
#include <span>
#include <vector>

namespace korvo::thematic {

// Sorted values as their distinct values, ascending, and how often each occurs.
struct DistinctValues {
  std::vector<float> values;
  std::vector<int> counts;
};
DistinctValues distinctValues(std::span<const float> sorted);

// The optimal partition of the distinct values into min(classes, d) runs:
// for each class from the lowest, the index of its last (largest) distinct
// value; the last entry is d - 1. Empty when there is no value or classes is
// below 1. Of equally good partitions the one found first is kept.
std::vector<int> optimalClassEnds(const DistinctValues& distinct, int classes);

}  // namespace korvo::thematic
