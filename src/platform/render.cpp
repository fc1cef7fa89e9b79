// What the adapter shows: the colours of the graphics screen and the whole
// screen at 640 x 400 for a window or an image dump.
#include <algorithm>

#include "platform/display.h"
#include "platform/display_layout.h"

namespace korvo::platform {

// The index is made of bits: 1 adds blue, 2 green and 4 red at 0xAA, and 8 adds 0x55 to all three.
// Colour 12 is 8 + 4, so 0xAA0000 + 0x555555 = 0xFF5555. Colour 6 departs from this: its green is
// halved to make brown instead of dark yellow.
const std::array<std::uint32_t, 16> kCgaColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The colour mode's palette with the bright colours: black, cyan, magenta, white.
const std::array<std::uint32_t, 4> kFourColourPalette = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};

namespace {

constexpr int kOutputWidth = 640;
constexpr int kOutputHeight = 400;
constexpr int kCellHeight = 16;
constexpr int kCellWidth = 8;
constexpr int kOldCellLines = 8;
constexpr std::uint8_t kBlinkBit = 0x80;

// Line 0 to 15 of a character's cell: the 8x16 glyph's own line, or the 8x8
// glyph's row shown on two lines as the colour card's monitor showed it.
std::uint8_t glyphLine(const Display& display, std::uint8_t code, int line) {
  if (display.textFont == TextFont::Glyphs8x8) return display.fonts.glyph8x8[code][static_cast<std::size_t>(line / 2)];
  return display.fonts.glyph8x16[code][static_cast<std::size_t>(line)];
}

void renderTextCell(const Display& display, int row, int column, bool blinkPhase, std::span<std::uint32_t> rgb) {
  const int offset = detail::textCellOffset(row, column);
  const std::uint8_t code = display.bankB[offset];
  const std::uint8_t attribute = display.bankB[offset + 1];
  // Three bits only, since the fourth is the blink bit. Attribute 0x9E means blinking, background
  // 1 (blue) and foreground 14 (yellow).
  const std::uint32_t background = kCgaColours[(attribute >> 4) & 7];
  const std::uint32_t foreground = kCgaColours[attribute & 15];
  // A blinking character in its off phase still fills its cell, with the background colour alone.
  const bool hidden = (attribute & kBlinkBit) != 0 && !blinkPhase;
  for (int line = 0; line < kCellHeight; ++line) {
    const std::size_t start = static_cast<std::size_t>((row - 1) * kCellHeight + line) * kOutputWidth +
                              static_cast<std::size_t>(column - 1) * kCellWidth;
    const std::uint8_t glyphRow = glyphLine(display, code, line);
    for (int x = 0; x < kCellWidth; ++x) {
      const bool on = !hidden && (glyphRow & (0x80 >> x)) != 0;
      rgb[start + x] = on ? foreground : background;
    }
  }
}

// The cursor's scan lines of the old 8-line cell, each two lines of the 16-line cell.
void renderCursor(const Display& display, std::span<std::uint32_t> rgb) {
  const int row = std::clamp(display.cursorRow, 1, kTextRows);
  const int column = std::clamp(display.cursorColumn, 1, kTextColumns);
  const std::uint8_t attribute = display.bankB[detail::textCellOffset(row, column) + 1];
  const std::uint32_t colour = kCgaColours[attribute & 15];
  const int firstLine = std::clamp(display.cursorStartLine, 0, kOldCellLines - 1) * 2;
  const int lastLine = std::clamp(display.cursorEndLine, 0, kOldCellLines - 1) * 2 + 1;
  for (int line = firstLine; line <= lastLine; ++line) {
    const std::size_t start = static_cast<std::size_t>((row - 1) * kCellHeight + line) * kOutputWidth +
                              static_cast<std::size_t>(column - 1) * kCellWidth;
    std::fill_n(rgb.begin() + static_cast<std::ptrdiff_t>(start), kCellWidth, colour);
  }
}

void renderText(const Display& display, bool characterPhase, bool cursorPhase, std::span<std::uint32_t> rgb) {
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) renderTextCell(display, row, column, characterPhase, rgb);
  }
  // Drawn after the cells, which would otherwise paint over it.
  if (display.cursorVisible && cursorPhase) renderCursor(display, rgb);
}

}  // namespace

void renderGraphics(const Display& display, std::span<std::uint32_t> rgb320x200) {
  // A buffer that is too small is left untouched, with no error to the caller.
  if (rgb320x200.size() < static_cast<std::size_t>(kScreenWidth) * kScreenHeight) return;
  const detail::ConstBank bankB(display.bankB);
  const detail::ConstBank bankA(display.bankA);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int low = detail::readPixel(bankB, x, y);
      const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth + x;
      // With the second bank fitted, its pixel supplies the upper two bits of the colour: 2 from
      // bank A and 1 from bank B give (2 << 2) | 1 = 9, light blue. Without it, bank B alone picks
      // from the four-colour palette.
      rgb320x200[at] = display.secondBankFitted ? kCgaColours[(detail::readPixel(bankA, x, y) << 2) | low]
                                                : kFourColourPalette[low];
    }
  }
}

// One phase for both, so blinking characters and the cursor appear and vanish together.
void renderScreen(const Display& display, bool blinkPhase, std::span<std::uint32_t> rgb640x400) {
  renderScreen(display, blinkPhase, blinkPhase, rgb640x400);
}

void renderScreen(const Display& display, bool characterPhase, bool cursorPhase,
                  std::span<std::uint32_t> rgb640x400) {
  if (rgb640x400.size() < static_cast<std::size_t>(kOutputWidth) * kOutputHeight) return;
  if (display.mode == VideoMode::Text) {
    renderText(display, characterPhase, cursorPhase, rgb640x400);
    return;
  }
  // Graphics are drawn at their own size first and then doubled both ways, so one pixel fills a 2
  // x 2 block: output (639, 399) reads pixel (319, 199). The blink phases have no effect in this
  // mode.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  renderGraphics(display, pixels);
  for (int y = 0; y < kOutputHeight; ++y) {
    for (int x = 0; x < kOutputWidth; ++x) {
      rgb640x400[static_cast<std::size_t>(y) * kOutputWidth + x] =
          pixels[static_cast<std::size_t>(y / 2) * kScreenWidth + x / 2];
    }
  }
}

}  // namespace korvo::platform
