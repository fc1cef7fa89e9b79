/*
 * Sums capitalised character codes and skips blanks, so "a b", "AB" and "BA" all give 131.
 */
#include "common/name_check.h"

#include "common/text.h"

namespace korvo::common {

std::uint8_t nameCheck(std::string_view text) {
  unsigned sum = 0;
  for (const char c : text) {
    if (c == ' ') continue;
    sum += static_cast<unsigned char>(upperCasedLetter(c));
  }
  return static_cast<std::uint8_t>(sum & 0xFF);
}

}  // namespace korvo::common
