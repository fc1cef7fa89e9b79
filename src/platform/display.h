#pragma once
// The colour graphics adapter as the program sees it.
//
// Display memory is one 16 KB bank (bankB, the one the adapter always shows)
// and, on a card that carries it, a second 16 KB bank (bankA). The processor
// reaches one bank at a time: writing 16 to port 0x3DD selects bank A, 80
// selects bank B; without the second bank every access reaches bank B.
//
// In 80 x 25 text mode the first 4000 bytes of bank B are the text screen:
// cell (row r, column c), both from 1, at byte 160*(r-1) + 2*(c-1), character
// then attribute (background in the high 4 bits, bit 7 = blink; foreground in
// the low 4 bits). In 320 x 200 graphics mode a pixel takes 2 bits, leftmost
// pixel in the highest bits, 80 bytes per row; even rows from byte 0, odd rows
// from byte 8192. With the second bank the two banks are two colour planes:
// the shown colour of a pixel is (bank A bits << 2) | bank B bits, one of the
// 16 colours of the colour card.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/fonts.h"

namespace korvo::platform {

inline constexpr int kBankBytes = 16384;
inline constexpr int kTextRows = 25;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextScreenBytes = 4000;
inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kGraphicsTextColumns = 40;
inline constexpr std::uint16_t kBankPort = 0x3DD;

enum class VideoMode { Text, Graphics };

// Sizes of the pixel-positioned graphics text: small cells are 4 pixels wide
// and 4 high (rows 5 apart), medium 8 x 8, large 16 x 16.
enum class TextSize { Small = 0, Medium = 1, Large = 2 };

// The glyphs the monitor shows on the text screen: the later card's 8 x 16
// cells, or the colour card's own 8 x 8 glyphs with every row drawn twice.
enum class TextFont { Glyphs8x16, Glyphs8x8 };

// The graphics banks as the program drives them, settled at start-up: the
// values written to port 0x3DD to reach bank A and bank B (both 0 on a card
// without bank A), and whether bank A is there to draw in.
struct GraphicsBanks {
  int selectA = 16;
  int selectB = 80;
  bool secondBankPresent = false;
};

struct Display {
  std::array<std::uint8_t, kBankBytes> bankB{};
  std::array<std::uint8_t, kBankBytes> bankA{};
  bool secondBankFitted = false;   // the card carries bank A
  bool cpuSeesSecondBank = false;  // the last write to port 0x3DD selected bank A
  GraphicsBanks banks;
  VideoMode mode = VideoMode::Text;

  // Text cursor, rows and columns from 1: where printing goes, and its look.
  int cursorRow = 1;
  int cursorColumn = 1;
  bool cursorVisible = false;
  int cursorStartLine = 6;
  int cursorEndLine = 7;

  // Colours for printing and clearing, as last set.
  int foreground = 14;
  int background = 1;
  int border = 1;

  Fonts fonts;  // glyphs of the text screen and of the graphics text
  TextFont textFont = TextFont::Glyphs8x16;  // how the text screen is shown; the program never sees it
};

// --- memory and mode -------------------------------------------------------
std::span<std::uint8_t, kBankBytes> cpuMemory(Display& display);
std::span<const std::uint8_t, kBankBytes> cpuMemory(const Display& display);
void portOut(Display& display, std::uint16_t port, std::uint8_t value);
// Kept at the old call sites before screen copies; there is no retrace to wait for.
void waitRetrace(const Display& display);
// Sets the mode and clears the memory the processor reaches (as a mode set does).
void setMode(Display& display, VideoMode mode);

// --- text output -------------------------------------------------------------
// In graphics mode the text screen is 40 columns x 25 rows of 8x8 cells: every
// character (printText and pokeText alike) is drawn with the 8x8 font into the
// bank the processor reaches, in colour 3 on colour 0; attributes and the
// current colours are not used there, and textCharAt / textAttributeAt read
// bytes of pixel memory. The text mode's cells are written into the memory the
// processor reaches as well (bank B in every program path).
void setColours(Display& display, int foreground, int background);
void setBorder(Display& display, int colour);
// Text mode: every cell a blank in the current colours, cursor to row 1 column 1.
// Graphics mode: the reached bank zeroed.
void clearScreen(Display& display);
void locate(Display& display, int row, int column);
// Prints at the cursor in the current colours and moves the cursor on; past the
// last column it continues on the next row; below row 24 rows 1 to 24 scroll.
void printText(Display& display, std::string_view text);
// Moves the cursor to column 1 of the next row (scrolling as printText does).
void newLine(Display& display);
// Writes a text straight into text memory at (row, column) with one attribute,
// leaving the cursor where it is; cells past column 80 of row 25 are dropped.
void pokeText(Display& display, int row, int column, std::string_view text, std::uint8_t attribute);
std::uint8_t textCharAt(const Display& display, int row, int column);
std::uint8_t textAttributeAt(const Display& display, int row, int column);
// The characters of `length` cells from (row, column) on, as the screen holds them.
std::string textFromScreen(const Display& display, int row, int column, int length);

// --- graphics primitives, on the bank the processor reaches -----------------
// Colours are pixel values 0 to 3; points outside the screen are ignored.
int pixelAt(const Display& display, int x, int y);
void setPixel(Display& display, int x, int y, int colour);
void drawLine(Display& display, int x1, int y1, int x2, int y2, int colour);
// The same on the memory cpuMemory gave, for a caller that draws many lines
// on one bank and looks the bank up once.
void drawLine(std::span<std::uint8_t, kBankBytes> bank, int x1, int y1, int x2, int y2, int colour);
// A line that goes on from the last pixel drawn, (x1, y1), which holds the
// line's colour already: the same screen as drawLine, that pixel left alone.
void extendLine(std::span<std::uint8_t, kBankBytes> bank, int x1, int y1, int x2, int y2, int colour);
void drawBox(Display& display, int x1, int y1, int x2, int y2, int colour, bool filled);
// A circle of the given radius in pixels; the adapter's pixels are taller than
// wide, so rows are drawn at 5/6 of the radius as the old graphics did.
void drawCircle(Display& display, int centreX, int centreY, int radius, int colour);

struct PixelBlock {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row, one pixel value per entry
};
enum class PutMode { Copy, Xor };
// The pixels of the rectangle (x1, y1)-(x2, y2), both corners inclusive.
PixelBlock getBlock(const Display& display, int x1, int y1, int x2, int y2);
void putBlock(Display& display, int x, int y, const PixelBlock& block, PutMode mode);

// Pixel-positioned text with its top-left corner at (x, y) in the given size:
// medium draws the 8x8 glyph, large doubles every glyph pixel, small draws the
// reduced glyph of smallGlyph. Glyph pixels that are on take the colour, the
// others are left as they are; the text is clipped to the screen.
void drawGraphicsText(Display& display, int x, int y, std::string_view text, TextSize size, int colour);

// The character cell of a text size: how far one character advances, how
// high its glyph is at most, and how far apart rows of text lie.
struct TextCellExtent {
  int widthPixels = 0;
  int heightPixels = 0;
  int rowStepPixels = 0;
};
TextCellExtent textCellExtent(TextSize size);

// The small form of an 8x8 glyph: 3 pixels wide (in a 4-pixel cell) and 4
// rows high, rows top down with bit 7 the leftmost pixel. The glyph's body
// (columns 0-6, rows 0-6) is shrunk by area: a small pixel is on when the
// glyph covers enough of the area it stands for, so bold strokes stay strokes
// and thin marks (a dash, a full stop) do not vanish.
std::array<std::uint8_t, 4> smallGlyph(const std::array<std::uint8_t, 8>& glyph);

// --- what the adapter shows --------------------------------------------------
// The 16 colours of the colour card as 0xRRGGBB.
extern const std::array<std::uint32_t, 16> kCgaColours;
// The four colours of the plain four-colour graphics mode as 0xRRGGBB.
extern const std::array<std::uint32_t, 4> kFourColourPalette;
// The shown colour (0xRRGGBB) of every pixel of the graphics screen, 320 x 200.
void renderGraphics(const Display& display, std::span<std::uint32_t> rgb320x200);
// The whole screen at 640 x 400 (text: 8x16 cells, or 8x8 glyphs with rows
// doubled, as textFont says; graphics: pixels doubled).
// characterPhase false hides blinking characters, cursorPhase false the text
// cursor (the adapter blinks the cursor twice as fast as the characters).
void renderScreen(const Display& display, bool characterPhase, bool cursorPhase,
                  std::span<std::uint32_t> rgb640x400);
// The same with one phase for both.
void renderScreen(const Display& display, bool blinkPhase, std::span<std::uint32_t> rgb640x400);

}  // namespace korvo::platform
