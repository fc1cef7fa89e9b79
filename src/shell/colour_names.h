#pragma once
// The names of the sixteen colour numbers, as the menus and the legend show
// them: exactly 11 characters each, in colour-number order 0 to 15; the name of
// colour n is the 11 characters from position 11 * n.
#include <string_view>

namespace korvo::shell {

inline constexpr int kColourNameLength = 11;
inline constexpr int kColourCount = 16;

inline constexpr std::string_view kColourNames =
    "Colorless  Blue       Green      Cyan       Red        Magenta    "
    "Brown      White      Gray       Lt. Blue   Lt. Green  Lt. Cyan   "
    "Lt. Red    Lt. MagentaYellow     Int. White ";
static_assert(kColourNames.size() == kColourNameLength * kColourCount);

// The name of a colour number; numbers outside 0..15 give blanks.
inline constexpr std::string_view colourName(int colour) {
  if (colour < 0 || colour >= kColourCount) return "           ";
  return kColourNames.substr(static_cast<std::size_t>(colour * kColourNameLength), kColourNameLength);
}

}  // namespace korvo::shell
