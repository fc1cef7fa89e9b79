// The screen dump's printer commands, Epson 8-dot bit images.
//
// The printer is driven with the Epson bit-image commands: line spacing set to
// 24/216 inch (8 dots) with ESC 3 24, then one band per 8 pixel rows, each band
// "ESC * 4 nL nH" (the 80 dots-per-inch mode that gives the screen's 320 columns
// a width of 4 inches) followed by one byte per pixel column (bit 7 = the
// band's top row, a set bit = a pixel that is not background) and CR LF. The
// dump ends with ESC 2 (line spacing back to 1/6 inch). This is the "ESCP"
// driver of the kit's screen dump; its options do not change the dump.
#include <string>

#include "platform/display_layout.h"
#include "platform/graphics_kit.h"

namespace korvo::platform {

namespace {

constexpr char kEscape = '\x1B';
constexpr char kCrtGraphicsMode = 4;
constexpr char kEightDotSpacing = 24;
constexpr int kBandRows = 8;

// The colour the adapter shows is not the background.
bool pixelShown(const Display& display, int x, int y) {
  const detail::ConstBank bankB(display.bankB);
  const detail::ConstBank bankA(display.bankA);
  return detail::readPixel(bankB, x, y) != 0 || (display.secondBankFitted && detail::readPixel(bankA, x, y) != 0);
}

std::string bandCommands(const Display& display, int top) {
  std::string band{kEscape, '*', kCrtGraphicsMode, static_cast<char>(kScreenWidth & 0xFF),
                   static_cast<char>(kScreenWidth >> 8)};
  for (int x = 0; x < kScreenWidth; ++x) {
    int dots = 0;
    for (int row = 0; row < kBandRows; ++row) {
      if (top + row < kScreenHeight && pixelShown(display, x, top + row)) dots |= 0x80 >> row;
    }
    band += static_cast<char>(dots);
  }
  band += "\r\n";
  return band;
}

}  // namespace

std::string screenDumpCommands(const Display& display) {
  std::string out{kEscape, '3', kEightDotSpacing};
  for (int top = 0; top < kScreenHeight; top += kBandRows) out += bandCommands(display, top);
  out += std::string{kEscape, '2'};
  return out;
}

}  // namespace korvo::platform
