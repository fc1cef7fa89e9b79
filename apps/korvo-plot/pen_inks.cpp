/*
 * Settles the special colour numbers first, so that only 1 to 6 and 9 to 13 are left to index the
 * palette table, which keeps the index within 1 to 13.
 */
#include "pen_inks.h"

#include "platform/display.h"

namespace korvo::plotfile {

std::uint32_t inkOf(int colourNumber) {
  constexpr int kLightGrey = 7, kDarkGrey = 8, kYellow = 14, kWhite = 15;
  constexpr std::uint32_t kBlack = 0x000000, kDarkYellow = 0xC8A000;
  if (colourNumber <= 0 || colourNumber > kWhite || colourNumber == kLightGrey || colourNumber == kDarkGrey ||
      colourNumber == kWhite) {
    return kBlack;
  }
  if (colourNumber == kYellow) return kDarkYellow;
  return platform::kCgaColours[static_cast<std::size_t>(colourNumber)];
}

}  // namespace korvo::plotfile
