#include "thematic/value_array.h"

#include <algorithm>

namespace korvo::thematic {

float getValue(const ValueArray& values, int index) {
  return isValueIndex(index) ? values.entries[static_cast<std::size_t>(index)] : kNoDataMarker;
}

void putValue(ValueArray& values, float value, int index) {
  if (isValueIndex(index)) values.entries[static_cast<std::size_t>(index)] = value;
}

void swapValues(ValueArray& values, int i, int j) {
  if (!isValueIndex(i) || !isValueIndex(j)) return;
  std::swap(values.entries[static_cast<std::size_t>(i)], values.entries[static_cast<std::size_t>(j)]);
}

void fillValues(ValueArray& values, int first, int last, float value) {
  for (int i = std::max(first, 0); i <= std::min(last, kValueArrayEntries - 1); ++i) putValue(values, value, i);
}

namespace {

// Bounds of the parts still to sort. The larger part of every partition is
// pushed and the smaller one sorted next, so every entry on the stack stands
// for a halving of the part in hand: 13 entries are enough for an array of
// this size (13 halvings of 5252 leave a single entry). The room beyond is a
// margin only.
constexpr int kSortStackEntries = 32;
struct SortStack {
  std::array<int, kSortStackEntries> low{};
  std::array<int, kSortStackEntries> high{};
  int sp = 0;
  void push(int first, int second) {
    ++sp;
    low[static_cast<std::size_t>(sp)] = first;
    high[static_cast<std::size_t>(sp)] = second;
  }
};

void reverseValues(ValueArray& values, int last) {
  for (int i = 0, j = last; j > i; ++i, --j) swapValues(values, i, j);
}

}  // namespace

void sortValues(ValueArray& values, int last) {
  if (last < 1) return;  // nothing to order (a window without regions gives -1)
  last = std::min(last, kValueArrayEntries - 1);
  SortStack stack;
  stack.push(0, last);
  while (stack.sp > 0) {
    int L = stack.low[static_cast<std::size_t>(stack.sp)];
    int R = stack.high[static_cast<std::size_t>(stack.sp)];
    --stack.sp;
    while (R > L) {
      int i = L;
      int j = R;
      const float x = getValue(values, (R + L) / 2);
      do {
        while (x < getValue(values, i)) ++i;
        while (x > getValue(values, j)) --j;
        if (j >= i) {
          swapValues(values, i, j);
          ++i;
          --j;
        }
      } while (j >= i);
      if ((j - L) < (R - i)) {
        if (R > i) stack.push(i, R);
        R = j;
      } else {
        if (j > L) stack.push(L, j);
        L = i;
      }
    }
  }
  reverseValues(values, last);
}

}  // namespace korvo::thematic
