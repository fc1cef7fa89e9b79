/*
 * Turns numbers read from a key file into a ClassKey, and a ClassKey back into text.
 */
#include "output/class_key.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"

namespace korvo::output {
std::int16_t patternNumberFromReal(float value) {
  // Tested before the clamp, since NaN would pass through it into an undefined cast; infinities
  // give 0 as well. Finite values lose their fraction: 7.9 gives 7, and 40000 gives 32767.
  if (!std::isfinite(value)) return 0;
  return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f));
}

ClassKey classKeyFromNumbers(std::span<const float> numbers) {
  ClassKey key;
  const std::size_t taken = std::min(numbers.size(), key.patterns.size());
  for (std::size_t entry = 0; entry < taken; ++entry) key.patterns[entry] = patternNumberFromReal(numbers[entry]);
  return key;
}

std::string classKeyText(const ClassKey& key) {
  std::string text;
  for (const std::int16_t pattern : key.patterns) text += common::freeNumber(pattern) + "\r\n";
  return text;
}

}  // namespace korvo::output
