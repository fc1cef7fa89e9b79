#include "thematic/value_array.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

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

// The quicksort of the old program: descending, then reversed.
void quicksortValues(ValueArray& values, int last) {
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

// Two values that compare equal have the same bits unless they are 0 and -0,
// and NaN compares with nothing: without either, every sort of the entries
// ends in the one ascending order, whatever the way there.
bool orderIsUnique(std::span<const float> entries) {
  return std::none_of(entries.begin(), entries.end(),
                      [](float v) { return std::isnan(v) || (v == 0 && std::signbit(v)); });
}

// A float's bits as an unsigned key that orders as the float does.
std::uint32_t orderKey(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

float valueOfKey(std::uint32_t key) {
  return std::bit_cast<float>((key & 0x80000000u) != 0 ? key & 0x7fffffffu : ~key);
}

// Ascending by the keys in three passes of 11 bits: the quicksort's
// comparisons go either way at random on real data, and each wrong guess of
// the processor costs more than a whole pass here.
void radixSortValues(std::span<float> entries) {
  constexpr int kDigitBits = 11, kDigits = 1 << kDigitBits, kPasses = 3;
  std::array<std::uint32_t, kValueArrayEntries> keys, spare;  // each entry used is written first
  const std::size_t n = entries.size();
  for (std::size_t i = 0; i < n; ++i) keys[i] = orderKey(entries[i]);
  std::uint32_t* from = keys.data();
  std::uint32_t* to = spare.data();
  for (int pass = 0; pass < kPasses; ++pass) {
    const int shift = pass * kDigitBits;
    std::array<std::uint32_t, kDigits> starts{};
    for (std::size_t i = 0; i < n; ++i) ++starts[(from[i] >> shift) & (kDigits - 1)];
    std::uint32_t sum = 0;
    for (auto& start : starts) sum += std::exchange(start, sum);
    for (std::size_t i = 0; i < n; ++i) to[starts[(from[i] >> shift) & (kDigits - 1)]++] = from[i];
    std::swap(from, to);
  }
  for (std::size_t i = 0; i < n; ++i) entries[i] = valueOfKey(from[i]);
}

}  // namespace

void sortValues(ValueArray& values, int last) {
  if (last < 1) return;  // nothing to order (a window without regions gives -1)
  last = std::min(last, kValueArrayEntries - 1);
  const std::span<float> entries(values.entries.data(), static_cast<std::size_t>(last) + 1);
  // A few values are ordered sooner by the quicksort than by three passes
  // over the radix sort's counts.
  constexpr std::size_t kRadixSortLeast = 64;
  if (entries.size() >= kRadixSortLeast && orderIsUnique(entries)) {
    radixSortValues(entries);
  } else {
    quicksortValues(values, last);
  }
}

}  // namespace korvo::thematic
