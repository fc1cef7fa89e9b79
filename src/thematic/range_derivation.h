#pragma once
// How the range table is filled from the statistics, and which range a value
// belongs to. Pure functions over the values and the table; nothing prints.
//
// Top and bottom (HI and LO) come from the range basis: the extremes of all
// regions, or of the window; when the basis or the method is "entered by the
// user" they are the typed R(0) and R(n). The breaks R(1) to R(n - 1) come
// from the range method: equal intervals between HI and LO, equal counts of
// the window's sorted values, the typed values as they stand, or natural
// breaks of the window's sorted values. The equal-count and the natural breaks
// are always taken from the window's values, also when the basis is all
// regions.
#include <span>

#include "shell/settings_words.h"
#include "thematic/thematic_state.h"

namespace korvo::thematic {

struct DerivationInput {
  shell::RangeBasis basis = shell::RangeBasis::Window;
  shell::RangeMethod method = shell::RangeMethod::EqualIntervals;
  float allMaximum = 0, allMinimum = 0;
  float windowMaximum = 0, windowMinimum = 0;
  int allDataCount = 1;                 // data values of all regions (no data not counted)
  std::span<const float> windowValues;  // the window's m data values, sorted ascending
};

// Fills R(0) to R(n) and HI / LO of the table for its rangeCount n (taken as
// 1 when below 1, so the step is never a division by zero). A basis without a
// single data value has nothing to divide: its breaks are 0 whatever the
// method, and top and bottom stay the extremes' start values.
void deriveRangeTable(RangeTable& table, const DerivationInput& input);

// The breaks of one method, R(1) to R(n - 1), into table.bounds; HI and LO
// are given. One function per method, chosen by the range method word.
void equalIntervalBreaks(RangeTable& table, float hi, float lo, std::span<const float> windowValues);
void equalCountBreaks(RangeTable& table, float hi, float lo, std::span<const float> windowValues);
void enteredBreaks(RangeTable& table, float hi, float lo, std::span<const float> windowValues);
// The optimal classes (natural_breaks.h) of the window's values from LO to
// HI: R(k) is the largest value of class k from the top, so that the boundary
// rule puts every value into its class; with fewer distinct values than
// ranges the lower breaks repeat the lowest value and those classes are empty.
void naturalBreaks(RangeTable& table, float hi, float lo, std::span<const float> windowValues);

// The boundary rule: range k holds R(k + 1) < v <= R(k); the bottom range
// n - 1 also holds v = R(n) (so with n = 1, range 0 holds LO <= v <= HI). A
// value equal to a break R(k), 0 < k < n, belongs to range k, the lower of
// the two ranges that meet there: the range whose top the break is.
bool valueInRange(const RangeTable& table, int k, float v);
// The first range that holds v, or -1 (All Others, No Data).
int rangeOfValue(const RangeTable& table, float v);
// All Others: a value below 1E+35 above the top R(0) or below the bottom R(n).
bool isAllOthers(const RangeTable& table, float v);

// Count over a set of values: per-range counts (each range's own rule) and
// the All Others count, into the record.
void countRanges(std::span<const float> values, const RangeTable& table, Statistics& record);

}  // namespace korvo::thematic
