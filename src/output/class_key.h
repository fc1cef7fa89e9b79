#pragma once
// The class key: the hatch pattern of every class, 23 signed pattern numbers.
// Entry j from 1 to 20 is the pattern of the j-th class counted from the
// bottom (class 1 holds the lowest values), 21 that of All Others, 22 that of
// No Data; entry 0 is kept in the files but has no use.
//
// ".key" file: 23 lines, entry 0 first, each the number in free format (a
// blank or "-", the digits) ended by CR LF. Reading takes numbers separated by
// commas, blanks or line ends into entries 0, 1, 2, ... until the file ends;
// entries the file does not reach are 0.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace korvo::output {

inline constexpr int kClassKeyEntries = 23;
inline constexpr int kAllOthersEntry = 21;
inline constexpr int kNoDataEntry = 22;

struct ClassKey {
  std::array<std::int16_t, kClassKeyEntries> patterns{};
  friend bool operator==(const ClassKey&, const ClassKey&) = default;
};

// The pattern number of a number read from a file: one outside the 16-bit
// range is held at its end, one that is no number gives 0.
std::int16_t patternNumberFromReal(float value);
// The key of the numbers read from a file, in order (more than 23 are not taken).
ClassKey classKeyFromNumbers(std::span<const float> numbers);
// The file's text for a key.
std::string classKeyText(const ClassKey& key);

}  // namespace korvo::output
