/*
 * Checks how display memory turns into RGB pixels, in the graphics mode and in text mode. Each
 * test prepares a Display, renders it into a buffer it has sized itself and compares chosen pixels
 * with a palette. renderGraphics gives one value per pixel at 320 by 200, while renderScreen
 * follows the current mode and fills 640 by 400. Text positions count from 1 and pixels from 0, so
 * the cell at row r, column c starts at x = (c - 1) * 8, y = (r - 1) * 16.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/display.h"

namespace korvo::platform {
namespace {

constexpr int kWidth = 640;

// Fits the 640-wide buffers of renderScreen; the renderGraphics tests index their rows of 320
// themselves.
std::uint32_t at(const std::vector<std::uint32_t>& rgb, int x, int y) { return rgb[static_cast<std::size_t>(y) * kWidth + x]; }

TEST(Render, GivenThePlainCardWhenRenderingGraphicsThenPixelValuesTakeTheFourColourPalette) {
  Display display;
  display.bankA.fill(0xFF);  // not fitted: never shown
  for (int colour = 0; colour < 4; ++colour) setPixel(display, colour, 0, colour);
  std::vector<std::uint32_t> rgb(320 * 200);
  renderGraphics(display, rgb);
  EXPECT_EQ(rgb[0], 0x000000u);
  EXPECT_EQ(rgb[1], 0x55FFFFu);
  EXPECT_EQ(rgb[2], 0xFF55FFu);
  EXPECT_EQ(rgb[3], 0xFFFFFFu);
}

TEST(Render, GivenTheSecondBankWhenRenderingGraphicsThenTheBanksAreTheTwoHighAndTwoLowColourBits) {
  Display display;
  display.secondBankFitted = true;
  setPixel(display, 5, 7, 2);           // bank B: low bits
  // Before this write setPixel reaches bank B, after it bank A, so the pixel reads 3 * 4 + 2 = 14.
  portOut(display, kBankPort, 16);
  setPixel(display, 5, 7, 3);           // bank A: high bits
  std::vector<std::uint32_t> rgb(320 * 200);
  renderGraphics(display, rgb);
  EXPECT_EQ(rgb[7 * 320 + 5], kCgaColours[14]);
  EXPECT_EQ(kCgaColours[14], 0xFFFF55u);
  EXPECT_EQ(kCgaColours[6], 0xAA5500u);
}

class TextRender : public testing::Test {
 protected:
  void SetUp() override {
    display.fonts.glyph8x16['A'].fill(0xFF);
    setMode(display, VideoMode::Text);
  }
  Display display;
  std::vector<std::uint32_t> rgb = std::vector<std::uint32_t>(640 * 400);
};

TEST_F(TextRender, GivenACellWhenRenderedThenItsGlyphTakesForegroundOnBackgroundIn8x16Pixels) {
  // Row 2, column 3 covers x 16 to 23 and y 16 to 31. Attribute 0x1E is background 1 and
  // foreground 14.
  pokeText(display, 2, 3, "A ", 0x1E);
  renderScreen(display, true, rgb);
  EXPECT_EQ(at(rgb, 16, 16), kCgaColours[14]);
  EXPECT_EQ(at(rgb, 23, 31), kCgaColours[14]);
  EXPECT_EQ(at(rgb, 24, 16), kCgaColours[1]);
}

TEST_F(TextRender, GivenThe8x8TextFontWhenRenderedThenEachGlyphRowFillsTwoLinesOfTheCell) {
  // A glyph whose rows alternate: on, off, on, ... in both fonts, so the two
  // fonts give different lines and a row shown once would be caught.
  for (std::size_t row = 0; row < 8; ++row) display.fonts.glyph8x8['B'][row] = row % 2 == 0 ? 0x80 : 0x00;
  // Lights the rightmost pixel of the other font, so a wrong choice of font would show at x = 7.
  display.fonts.glyph8x16['B'].fill(0x01);
  display.textFont = TextFont::Glyphs8x8;
  pokeText(display, 1, 1, "B", 0x1E);
  renderScreen(display, true, rgb);
  for (int line = 0; line < 16; ++line) {
    const bool on = (line / 2) % 2 == 0;
    EXPECT_EQ(at(rgb, 0, line), on ? kCgaColours[14] : kCgaColours[1]) << line;
    EXPECT_EQ(at(rgb, 7, line), kCgaColours[1]) << line;
  }
}

TEST_F(TextRender, GivenABlinkingCellWhenTheBlinkPhaseIsOffThenOnlyItsBackgroundShows) {
  // Bit 7 of 0xCE means blinking, which leaves background 4, not 12.
  pokeText(display, 1, 1, "A", 0xCE);
  renderScreen(display, true, rgb);
  EXPECT_EQ(at(rgb, 0, 0), kCgaColours[14]);
  renderScreen(display, false, rgb);
  EXPECT_EQ(at(rgb, 0, 0), kCgaColours[4]);
}

TEST_F(TextRender, GivenAVisibleCursorWhenRenderedThenOldLines6And7AreTheCellsBottomFourRows) {
  pokeText(display, 3, 4, " ", 0x1E);
  locate(display, 3, 4);
  display.cursorVisible = true;
  renderScreen(display, true, rgb);
  const int left = 24;
  const int top = 32;
  EXPECT_EQ(at(rgb, left, top + 11), kCgaColours[1]);
  // Each old line covers two here, so 6 and 7 become 12 to 15, in the cell's foreground colour.
  for (int line = 12; line < 16; ++line) EXPECT_EQ(at(rgb, left + 7, top + line), kCgaColours[14]) << line;
  renderScreen(display, false, rgb);
  EXPECT_EQ(at(rgb, left, top + 15), kCgaColours[1]);
}

TEST_F(TextRender, GivenSeparatePhasesWhenRenderedThenTheCursorAndBlinkingCharactersFollowTheirOwn) {
  pokeText(display, 1, 1, "A", 0x9E);  // blinking yellow on blue
  pokeText(display, 3, 4, " ", 0x1E);
  locate(display, 3, 4);
  display.cursorVisible = true;
  const int cursorX = 24;
  const int cursorY = 32 + 15;
  // The first flag drives blinking characters, the second the cursor; the later call swaps them.
  renderScreen(display, false, true, rgb);
  EXPECT_EQ(at(rgb, 0, 0), kCgaColours[1]);
  EXPECT_EQ(at(rgb, cursorX, cursorY), kCgaColours[14]);
  renderScreen(display, true, false, rgb);
  EXPECT_EQ(at(rgb, 0, 0), kCgaColours[14]);
  EXPECT_EQ(at(rgb, cursorX, cursorY), kCgaColours[1]);
}

TEST(Render, GivenTheGraphicsModeWhenRenderingTheScreenThenEveryPixelIsDoubled) {
  Display display;
  setMode(display, VideoMode::Graphics);
  setPixel(display, 319, 199, 1);
  std::vector<std::uint32_t> rgb(640 * 400);
  renderScreen(display, true, rgb);
  // Source pixel (319, 199) covers x 638 to 639 and y 398 to 399; x = 637 belongs to its left
  // neighbour.
  EXPECT_EQ(at(rgb, 638, 398), kFourColourPalette[1]);
  EXPECT_EQ(at(rgb, 639, 399), kFourColourPalette[1]);
  EXPECT_EQ(at(rgb, 637, 399), kFourColourPalette[0]);
}

}  // namespace
}  // namespace korvo::platform
