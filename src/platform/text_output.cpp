// Text output in the manner of the old COLOR, LOCATE, PRINT and CLS.
//
// Printing past the last column continues on the next row; moving on from
// row 24 or 25 scrolls rows 1 to 24 up and continues on row 24, so row 25 is
// written only by pokeText or by locating there and printing within the row.
#include <algorithm>
#include <cstring>

#include "platform/display.h"
#include "platform/display_layout.h"

namespace korvo::platform {

namespace {

using detail::kGlyphPixels;

constexpr int kScrollRows = 24;
constexpr std::uint8_t kBlank = 0x20;
constexpr int kGraphicsTextColour = 3;
constexpr int kGraphicsTextBackground = 0;
constexpr int kBlinkForeground = 16;
constexpr std::uint8_t kBlinkBit = 0x80;

int textColumns(const Display& display) {
  return display.mode == VideoMode::Graphics ? kGraphicsTextColumns : kTextColumns;
}

// Foreground 16 to 31 blinks (colour - 16); backgrounds are 0 to 7.
std::uint8_t currentAttribute(const Display& display) {
  // Blink is bit 7, the background bits 4 to 6, the foreground bits 0 to 3: foreground 20 on
  // background 1 gives 0x80 + 0x10 + 4 = 0x94.
  const int blink = (display.foreground & kBlinkForeground) ? kBlinkBit : 0;
  return static_cast<std::uint8_t>(blink | ((display.background & 7) << 4) | (display.foreground & 15));
}

void paintGraphicsCell(Display& display, int row, int column, std::uint8_t code) {
  // Cells count from 1 and pixels from 0, so row 3, column 5 starts at x 32, y 16. The colours are
  // fixed at 3 on 0; setColours has no effect on graphics text.
  detail::paintGlyph8x8(cpuMemory(display), (column - 1) * kGlyphPixels, (row - 1) * kGlyphPixels,
                        display.fonts.glyph8x8[code], 1, kGraphicsTextColour, kGraphicsTextBackground);
}

// Writes one cell; the caller keeps row and column on the screen.
void writeCell(Display& display, int row, int column, std::uint8_t code, std::uint8_t attribute) {
  if (display.mode == VideoMode::Graphics) {
    paintGraphicsCell(display, row, column, code);
    return;
  }
  const auto memory = cpuMemory(display);
  const int offset = detail::textCellOffset(row, column);
  // A text cell is two bytes, the character and then its attribute. The graphics branch above
  // ignores the attribute.
  memory[offset] = code;
  memory[offset + 1] = attribute;
}

void scrollGraphicsRows(Display& display) {
  const auto memory = cpuMemory(display);
  const int lastPixelRow = kScrollRows * kGlyphPixels;  // rows 0 to 191 take part
  // Each pixel row is located through pixelByteOffset, so the rows need not follow one another in
  // memory. Going downwards matters: the source, 8 rows below, is read before its own turn to be
  // overwritten. The last copy is row 191 to 183.
  for (int y = 0; y + kGlyphPixels < lastPixelRow; ++y) {
    std::memmove(&memory[detail::pixelByteOffset(0, y)], &memory[detail::pixelByteOffset(0, y + kGlyphPixels)],
                 detail::kBytesPerPixelRow);
  }
  // Pixel rows 184 to 191, text row 24, still hold their old picture after the copy and are
  // cleared to colour 0. Row 25 stays untouched.
  for (int y = lastPixelRow - kGlyphPixels; y < lastPixelRow; ++y) {
    std::memset(&memory[detail::pixelByteOffset(0, y)], 0, detail::kBytesPerPixelRow);
  }
}

void scrollTextRows(Display& display) {
  const auto memory = cpuMemory(display);
  // Moves rows 2 to 24 onto rows 1 to 23; the ranges overlap, hence memmove. Row 24 is then
  // blanked in the current colours, not those of the text that stood there.
  std::memmove(&memory[0], &memory[detail::kTextRowBytes], detail::kTextRowBytes * (kScrollRows - 1));
  const std::uint8_t attribute = currentAttribute(display);
  for (int column = 1; column <= kTextColumns; ++column) writeCell(display, kScrollRows, column, kBlank, attribute);
}

void scrollRows(Display& display) {
  if (display.mode == VideoMode::Graphics) scrollGraphicsRows(display);
  else scrollTextRows(display);
}

}  // namespace

void setColours(Display& display, int foreground, int background) {
  // Stored unmasked and reduced to an attribute only when text is written, so cells already on the
  // screen keep their colours.
  display.foreground = foreground;
  display.background = background;
}

void setBorder(Display& display, int colour) { display.border = colour; }

void clearScreen(Display& display) {
  // The cursor goes home before the mode is looked at, because the graphics branch returns early.
  // Text mode blanks row 25 too, which scrolling leaves alone.
  display.cursorRow = 1;
  display.cursorColumn = 1;
  const auto memory = cpuMemory(display);
  if (display.mode == VideoMode::Graphics) {
    std::fill(memory.begin(), memory.end(), std::uint8_t{0});
    return;
  }
  const std::uint8_t attribute = currentAttribute(display);
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) writeCell(display, row, column, kBlank, attribute);
  }
}

void locate(Display& display, int row, int column) {
  // Positions off the screen are pulled to the nearest edge, so printText can write at the cursor
  // without a check of its own.
  display.cursorRow = std::clamp(row, 1, kTextRows);
  display.cursorColumn = std::clamp(column, 1, textColumns(display));
}

void newLine(Display& display) {
  display.cursorColumn = 1;
  if (display.cursorRow < kScrollRows) {
    ++display.cursorRow;
    return;
  }
  scrollRows(display);
  display.cursorRow = kScrollRows;
}

void printText(Display& display, std::string_view text) {
  const std::uint8_t attribute = currentAttribute(display);
  for (const char c : text) {
    writeCell(display, display.cursorRow, display.cursorColumn, static_cast<std::uint8_t>(c), attribute);
    // The wrap comes right after the last column is filled, not before the next character. Text
    // ending exactly there leaves the cursor on the next row, and on row 24 or 25 has already
    // scrolled. Control codes are written as characters, not obeyed.
    if (++display.cursorColumn > textColumns(display)) newLine(display);
  }
}

void pokeText(Display& display, int row, int column, std::string_view text, std::uint8_t attribute) {
  const int columns = textColumns(display);
  if (row < 1 || row > kTextRows || column < 1 || column > columns) return;
  // Cells are numbered from 0 across the rows, so text runs on to the next row: at 40 columns, row
  // 2, column 3 is cell 42, and 42 / 40 + 1 and 42 % 40 + 1 give them back. Past the last cell the
  // rest is dropped without scrolling, and the cursor never moves.
  int cell = (row - 1) * columns + (column - 1);
  for (const char c : text) {
    if (cell >= kTextRows * columns) return;
    writeCell(display, cell / columns + 1, cell % columns + 1, static_cast<std::uint8_t>(c), attribute);
    ++cell;
  }
}

std::string textFromScreen(const Display& display, int row, int column, int length) {
  std::string text;
  // Does not continue on the next row: columns off the screen add zero characters, so the result
  // keeps its length. A length of 0 or less gives empty text.
  for (int c = column; c < column + length; ++c) text += static_cast<char>(textCharAt(display, row, c));
  return text;
}

std::uint8_t textCharAt(const Display& display, int row, int column) {
  // The lookup uses the text cell layout whatever the mode, so the result is a character only in
  // text mode.
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return 0;
  return cpuMemory(display)[detail::textCellOffset(row, column)];
}

std::uint8_t textAttributeAt(const Display& display, int row, int column) {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return 0;
  return cpuMemory(display)[detail::textCellOffset(row, column) + 1];
}

}  // namespace korvo::platform
