#pragma once
// A character code typed as Alt plus digits on the numeric keypad, as the old
// keyboard gave it: the digits build a number kept in one byte (so it wraps
// modulo 256), handed out when Alt is released unless it is 0.
#include <cstdint>
#include <optional>

namespace korvo::platform {

class AltKeypadCode {
 public:
  void addDigit(int digit);
  bool inProgress() const { return digits_ > 0; }
  // The code typed, or nothing for no digits or 0; the entry starts afresh.
  std::optional<std::uint8_t> finish();

 private:
  int value_ = 0;
  int digits_ = 0;
};

}  // namespace korvo::platform
