/*
 * Checks how text reaches the screen: where characters land, which attribute they take, where the
 * cursor ends and when rows scroll. printText and newLine work from the cursor and the current
 * colours and move the cursor on, while pokeText takes its own position and attribute and leaves
 * the cursor alone. Rows and columns count from 1. In text mode the results are read back as
 * characters and attributes, in graphics mode as pixels of the drawn glyphs.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/display.h"

namespace korvo::platform {
namespace {

std::string rowText(const Display& display, int row, int firstColumn, int count) {
  std::string text;
  // Does not wrap, so the wanted cells must lie within one row.
  for (int column = firstColumn; column < firstColumn + count; ++column) {
    text += static_cast<char>(textCharAt(display, row, column));
  }
  return text;
}

class TextOutput : public testing::Test {
 protected:
  void SetUp() override {
    setMode(display, VideoMode::Text);
    // The colours come before the clear because clearing paints with them: untouched cells then
    // read 0x1E.
    setColours(display, 14, 1);
    clearScreen(display);
  }
  Display display;
};

TEST_F(TextOutput, GivenColoursWhenPrintingThenCellsTakeTheAttributeAndTheCursorMovesOn) {
  setColours(display, 14, 4);
  locate(display, 2, 5);
  printText(display, "Hi");
  EXPECT_EQ(rowText(display, 2, 5, 2), "Hi");
  EXPECT_EQ(textAttributeAt(display, 2, 5), 0x4E);
  EXPECT_EQ(textAttributeAt(display, 2, 7), 0x1E);
  EXPECT_EQ(display.cursorRow, 2);
  EXPECT_EQ(display.cursorColumn, 7);
}

TEST_F(TextOutput, GivenABlinkingForegroundWhenPrintingThenTheBlinkBitIsSet) {
  // 30 is 16 + 14: the 16 becomes bit 7, so the attribute is 0x80 + 4 * 16 + 14 = 0xCE.
  setColours(display, 30, 4);
  printText(display, "R");
  EXPECT_EQ(textAttributeAt(display, 1, 1), 0xCE);
}

TEST_F(TextOutput, GivenTextPastColumn80WhenPrintingThenItContinuesOnTheNextRow) {
  locate(display, 3, 78);
  printText(display, "ABCDE");
  EXPECT_EQ(rowText(display, 3, 78, 3), "ABC");
  EXPECT_EQ(rowText(display, 4, 1, 2), "DE");
  EXPECT_EQ(display.cursorRow, 4);
  EXPECT_EQ(display.cursorColumn, 3);
}

TEST_F(TextOutput, GivenTheCursorOnRow24WhenANewLineIsPrintedThenRows1To24ScrollAndRow25Stays) {
  // Marks each row with its own letter, 'b' for row 1 to 'z' for row 25, so a moved row can be
  // recognised.
  for (int row = 1; row <= 25; ++row) pokeText(display, row, 1, std::string(1, static_cast<char>('a' + row)), 0x4E);
  locate(display, 24, 10);
  setColours(display, 14, 3);
  newLine(display);
  EXPECT_EQ(textCharAt(display, 1, 1), 'a' + 2);
  EXPECT_EQ(textCharAt(display, 23, 1), 'a' + 24);
  EXPECT_EQ(textCharAt(display, 24, 1), ' ');
  // The freed row is blanked in the current colours, 14 on 3, not in the 0x4E of the rows that
  // moved.
  EXPECT_EQ(textAttributeAt(display, 24, 1), 0x3E);
  EXPECT_EQ(textCharAt(display, 25, 1), 'a' + 25);
  EXPECT_EQ(display.cursorRow, 24);
  EXPECT_EQ(display.cursorColumn, 1);
}

TEST_F(TextOutput, GivenRow25WhenPrintingWithinItThenNothingScrollsAndPassingItsEndScrollsRows1To24) {
  pokeText(display, 1, 1, "top", 0x1E);
  locate(display, 25, 77);
  printText(display, "end");
  EXPECT_EQ(rowText(display, 25, 77, 3), "end");
  EXPECT_EQ(rowText(display, 1, 1, 3), "top");
  // "end" filled columns 77 to 79, so X takes column 80 and '!' has to go on to row 24, which the
  // scroll has emptied.
  printText(display, "X!");
  EXPECT_EQ(rowText(display, 25, 77, 4), "endX");
  EXPECT_EQ(rowText(display, 1, 1, 3), "   ");
  EXPECT_EQ(textCharAt(display, 24, 1), '!');
  EXPECT_EQ(display.cursorRow, 24);
}

TEST_F(TextOutput, GivenPokedTextWhenWrittenThenCellsTakeItsAttributeAndTheCursorStays) {
  locate(display, 5, 5);
  pokeText(display, 10, 79, "WXYZ", 0x3E);
  EXPECT_EQ(rowText(display, 10, 79, 2), "WX");
  EXPECT_EQ(rowText(display, 11, 1, 2), "YZ");
  EXPECT_EQ(textAttributeAt(display, 11, 2), 0x3E);
  EXPECT_EQ(display.cursorRow, 5);
  EXPECT_EQ(display.cursorColumn, 5);
}

TEST_F(TextOutput, GivenPokedTextPastTheLastCellWhenWrittenThenTheRestIsDropped) {
  // A marker in the first byte after the text screen, which would change if the Z were written
  // past the last cell.
  display.bankB[kTextScreenBytes] = 0x99;
  pokeText(display, 25, 79, "XYZ", 0x4E);
  EXPECT_EQ(rowText(display, 25, 79, 2), "XY");
  EXPECT_EQ(display.bankB[kTextScreenBytes], 0x99);
  // Positions outside the screen write nothing. A zero row or column taken as 1 would put the Q in
  // the first cell.
  pokeText(display, 26, 1, "Q", 0x4E);
  pokeText(display, 0, 1, "Q", 0x4E);
  pokeText(display, 1, 0, "Q", 0x4E);
  EXPECT_EQ(textCharAt(display, 1, 1), ' ');
}

TEST_F(TextOutput, GivenAFilledScreenWhenClearedThenEveryCellIsABlankInTheCurrentColoursAndTheCursorIsHome) {
  pokeText(display, 12, 40, "stuff", 0x4E);
  locate(display, 12, 40);
  setColours(display, 14, 4);
  clearScreen(display);
  // The first cell, one inside "stuff" (columns 40 to 44) and the last cell.
  for (const auto& [row, column] : {std::pair{1, 1}, std::pair{12, 42}, std::pair{25, 80}}) {
    EXPECT_EQ(textCharAt(display, row, column), ' ');
    EXPECT_EQ(textAttributeAt(display, row, column), 0x4E);
  }
  EXPECT_EQ(display.cursorRow, 1);
  EXPECT_EQ(display.cursorColumn, 1);
}

TEST(GraphicsModeText, GivenTheGraphicsModeWhenPrintingThenGlyphsAreDrawnInColour3OnColour0In40Columns) {
  Display display;
  display.fonts.glyph8x8['A'] = {0x80, 0, 0, 0, 0, 0, 0, 0x01};
  setMode(display, VideoMode::Graphics);
  setPixel(display, 9, 1, 2);  // a background pixel of the cell that is overwritten
  locate(display, 1, 40);
  // Column 40 starts at x = 39 * 8 = 312. The second A no longer fits and goes to row 2, whose
  // pixels start at y = 8.
  printText(display, "AA");
  EXPECT_EQ(pixelAt(display, 312, 0), 3);
  EXPECT_EQ(pixelAt(display, 319, 7), 3);
  EXPECT_EQ(pixelAt(display, 313, 0), 0);
  EXPECT_EQ(pixelAt(display, 0, 8), 3);  // wrapped to row 2, column 1
  EXPECT_EQ(display.cursorRow, 2);
  EXPECT_EQ(display.cursorColumn, 2);

  locate(display, 1, 2);
  // The attribute has no effect on the colours here: the glyph is still drawn in 3 on 0.
  pokeText(display, 1, 2, "A", 0x4E);
  EXPECT_EQ(pixelAt(display, 8, 0), 3);
  EXPECT_EQ(pixelAt(display, 9, 1), 0);
}

TEST(GraphicsModeText, GivenTheCursorOnRow24WhenANewLineIsPrintedThenPixelRows8To191MoveUpAndRow25Stays) {
  Display display;
  setMode(display, VideoMode::Graphics);
  // Row 24 is pixel rows 184 to 191. Moving up by 8 takes y = 8 to 0 and 191 to 183, while 192
  // already belongs to row 25.
  setPixel(display, 5, 8, 1);
  setPixel(display, 6, 191, 2);
  setPixel(display, 7, 192, 3);
  locate(display, 24, 1);
  newLine(display);
  EXPECT_EQ(pixelAt(display, 5, 0), 1);
  EXPECT_EQ(pixelAt(display, 6, 183), 2);
  EXPECT_EQ(pixelAt(display, 6, 191), 0);
  EXPECT_EQ(pixelAt(display, 7, 192), 3);
}

}  // namespace
}  // namespace korvo::platform
