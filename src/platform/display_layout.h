#pragma once
// Inside the display: where a pixel and a text cell lie in a bank, and the
// glyph painter shared by the text output and the graphics text.
#include <array>
#include <cstdint>
#include <span>

#include "platform/display.h"

namespace korvo::platform::detail {

inline constexpr int kOddRowsOffset = 8192;
inline constexpr int kBytesPerPixelRow = 80;
inline constexpr int kPixelsPerByte = 4;
inline constexpr int kTextCellBytes = 2;
inline constexpr int kTextRowBytes = kTextColumns * kTextCellBytes;
inline constexpr int kGlyphPixels = 8;  // graphics-mode text cell and medium text

using Bank = std::span<std::uint8_t, kBankBytes>;
using ConstBank = std::span<const std::uint8_t, kBankBytes>;

inline bool onScreen(int x, int y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }

// Byte of pixel (x, y), both on the screen.
inline int pixelByteOffset(int x, int y) {
  return kBytesPerPixelRow * (y / 2) + x / kPixelsPerByte + (y % 2 == 1 ? kOddRowsOffset : 0);
}
// Bit position of the pixel's two bits: the leftmost pixel of a byte in bits 7-6.
inline int pixelShift(int x) { return 6 - 2 * (x % kPixelsPerByte); }

inline int readPixel(ConstBank bank, int x, int y) {
  if (!onScreen(x, y)) return 0;
  return (bank[pixelByteOffset(x, y)] >> pixelShift(x)) & 3;
}

// writePixel for a pixel known to be on the screen (the many pixels of a
// line drawn inside it): no check, and the byte and bit of pixelByteOffset
// and pixelShift taken in unsigned arithmetic, which needs no correction for
// negative values.
inline void writePixelOnScreen(Bank bank, int x, int y, int colour) {
  const auto column = static_cast<unsigned>(x);
  const auto row = static_cast<unsigned>(y);
  const unsigned offset = kBytesPerPixelRow * (row / 2) + column / kPixelsPerByte + (row % 2) * kOddRowsOffset;
  const unsigned shift = 6 - 2 * (column % kPixelsPerByte);
  std::uint8_t& byte = bank[offset];
  byte = static_cast<std::uint8_t>((byte & ~(3U << shift)) | ((static_cast<unsigned>(colour) & 3U) << shift));
}

inline void writePixel(Bank bank, int x, int y, int colour) {
  if (onScreen(x, y)) writePixelOnScreen(bank, x, y, colour);
}

// Byte offset of text cell (row, column), both from 1, 80 columns.
inline int textCellOffset(int row, int column) {
  return kTextRowBytes * (row - 1) + kTextCellBytes * (column - 1);
}

// Paints an 8x8 glyph with its top-left corner at (x, y), each glyph pixel as a
// scale x scale square; "on" pixels in onColour, "off" pixels in offColour or,
// when offColour is negative, left as they are. Clipped to the screen.
void paintGlyph8x8(Bank bank, int x, int y, const std::array<std::uint8_t, 8>& rows, int scale,
                   int onColour, int offColour);

}  // namespace korvo::platform::detail
