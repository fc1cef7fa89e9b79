#pragma once
// A key as the program reads it: one character byte, or a zero byte followed by
// a scan code for an extended key (function keys, cursor keys and their Ctrl
// forms). Front ends translate host keys into these.
#include <array>
#include <cstdint>

namespace korvo::platform {

struct Key {
  std::array<std::uint8_t, 2> bytes{};
  int length = 1;

  static constexpr Key typed(std::uint8_t code) { return Key{{code, 0}, 1}; }
  static constexpr Key extended(std::uint8_t scan) { return Key{{0, scan}, 2}; }
  std::uint8_t first() const { return bytes[0]; }
  std::uint8_t last() const { return bytes[length - 1]; }
  friend bool operator==(const Key&, const Key&) = default;
};

// Scan codes of the extended keys (decimal, as the keyboard reports them).
namespace scan {
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kDel = 83;
inline constexpr std::uint8_t kCtrlLeft = 115;
inline constexpr std::uint8_t kCtrlRight = 116;
inline constexpr std::uint8_t kCtrlEnd = 117;
inline constexpr std::uint8_t kCtrlPgDn = 118;
inline constexpr std::uint8_t kCtrlHome = 119;
inline constexpr std::uint8_t kCtrlPgUp = 132;
}  // namespace scan

// Character codes of the control keys.
namespace chr {
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
}  // namespace chr

}  // namespace korvo::platform
