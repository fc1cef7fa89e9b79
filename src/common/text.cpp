/*
 * Trims and capitalises into new strings, leaving the caller's text alone; only blanks are
 * trimmed, not tabs.
 */
#include "common/text.h"

namespace korvo::common {

std::string withoutTrailingBlanks(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  // npos means empty or all blank, and gives an empty string.
  return std::string(last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1));
}

std::string withoutOuterBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return withoutTrailingBlanks(text.substr(first));
}

std::string upperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = upperCasedLetter(c);
  return upper;
}

}  // namespace korvo::common
