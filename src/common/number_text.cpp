/*
 * Shortens a value's free format to label size and adds the style mark after the cut, so a marked
 * text can reach 10 characters.
 */
#include "common/number_text.h"

#include "common/number_format.h"

namespace korvo::common {

namespace {

constexpr std::size_t kLongestText = 9;
constexpr std::size_t kKeptFront = 5;
constexpr std::size_t kKeptBack = 4;

}  // namespace

std::string numberText(float value, NumberStyle style) {
  if (value > kNoDataAbove) return "No Data";
  std::string text = freeNumber(value);
  // Only exponent forms are this long: " 1.234567E+12" becomes " 1.23E+12".
  if (text.size() > kLongestText) text = text.substr(0, kKeptFront) + text.substr(text.size() - kKeptBack);
  if (style == NumberStyle::Percent) text += '%';
  // Index 1 follows the sign position: " 12.5" becomes " $12.5".
  if (style == NumberStyle::Dollar) text.insert(1, 1, '$');
  return text;
}

NumberStyle numberStyleOf(int settingsWord) {
  if (settingsWord == static_cast<int>(NumberStyle::Dollar)) return NumberStyle::Dollar;
  if (settingsWord == static_cast<int>(NumberStyle::Percent)) return NumberStyle::Percent;
  return NumberStyle::Plain;
}

}  // namespace korvo::common
