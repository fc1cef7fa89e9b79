#include "common/name_check.h"

namespace korvo::common {

std::uint8_t nameCheck(std::string_view text) {
  unsigned sum = 0;
  for (unsigned char c : text) {
    if (c == ' ') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    sum += c;
  }
  return static_cast<std::uint8_t>(sum & 0xFF);
}

}  // namespace korvo::common
