/*
 * Builds a byte-sized code digit by digit and clears the entry when it is taken.
 */
#include "platform/alt_keypad_code.h"

namespace korvo::platform {

namespace {
constexpr int kCodes = 256;
}

void AltKeypadCode::addDigit(int digit) {
  // Digits 3, 2, 1 give 3, 32, then 321 % 256 = 65.
  value_ = (value_ * 10 + digit) % kCodes;
  ++digits_;
}

std::optional<std::uint8_t> AltKeypadCode::finish() {
  const int value = value_;
  const bool typed = digits_ > 0;
  value_ = 0;
  digits_ = 0;
  if (!typed || value == 0) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

}  // namespace korvo::platform
