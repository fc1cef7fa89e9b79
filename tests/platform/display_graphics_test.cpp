/*
 * Draws lines, boxes, circles, pixel blocks and text into a Display held in memory and reads the
 * pixels back to check them. A new Display is blank, so pixels found in the drawing colour come
 * from the call under test, and countPixels and extentOf turn them into a count and a bounding
 * box. For lines, referenceLine works out the expected pixels separately, and whole banks are then
 * compared. Other tests push coordinates to the limits of int and watch guard bytes around the
 * display. The tests that reuse a Display clear it between lines, since left-over pixels would
 * hide differences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/display.h"

namespace korvo::platform {
namespace {

// Each comparison adds 0 or 1. A drawing in colour 0 cannot be counted this way, because the blank
// background has that colour too.
int countPixels(const Display& display, int colour) {
  int count = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) count += pixelAt(display, x, y) == colour;
  }
  return count;
}

// The sides start inside out, so the first matching pixel sets all four. With no match they stay
// so, and right - left would then overflow an int.
struct Extent {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
};

// All four sides are inclusive: a single pixel at 40,40 gives left and right both 40, so a width
// is right - left + 1.
Extent extentOf(const Display& display, int colour) {
  Extent e;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (pixelAt(display, x, y) != colour) continue;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
    }
  }
  return e;
}

TEST(GraphicsPrimitives, GivenLinesWhenDrawnThenBothEndsAreSetAndEachStepTouchesTheLast) {
  struct Case {
    int x1, y1, x2, y2;
  };
  // The cases take in both axes, an exact diagonal, a steep line going up, a flat one going left,
  // and a line of a single point.
  const Case cases[] = {{10, 10, 50, 10}, {10, 10, 10, 60}, {0, 0, 30, 30}, {5, 100, 12, 20},
                        {300, 150, 20, 140}, {40, 40, 40, 40}};
  for (const auto& c : cases) {
    Display display;
    drawLine(display, c.x1, c.y1, c.x2, c.y2, 3);
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
    EXPECT_EQ(pixelAt(display, c.x1, c.y1), 3);
    EXPECT_EQ(pixelAt(display, c.x2, c.y2), 3);
    // One pixel for each step along the longer axis, plus the first. From 5,100 to 12,20 that is
    // max(7, 80) + 1 = 81; a thicker or broken line would give another count.
    EXPECT_EQ(countPixels(display, 3), std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)) + 1);
    const Extent e = extentOf(display, 3);
    EXPECT_EQ(e.left, std::min(c.x1, c.x2));
    EXPECT_EQ(e.bottom, std::max(c.y1, c.y2));
  }
}

TEST(GraphicsPrimitives, GivenADiagonalWhenDrawnThenItsPixelsAreNearestTheTrueLine) {
  Display display;
  drawLine(display, 0, 0, 9, 3, 1);
  for (int x = 0; x <= 9; ++x) {
    // Adding half the divisor before the integer division does the rounding: x = 1 gives 15 / 18 =
    // 0, x = 2 gives 21 / 18 = 1 and x = 5 gives 39 / 18 = 2. Thirds never fall on a half, so no
    // tie arises here.
    const int y = (2 * x * 3 + 9) / 18;  // x * 3 / 9 rounded
    EXPECT_EQ(pixelAt(display, x, y), 1) << "x " << x;
  }
}

TEST(GraphicsPrimitives, GivenBoxesWhenDrawnThenOutlineAndFillCoverTheCornersInclusively) {
  Display outline;
  // The corners are given right to left on purpose: drawBox must accept them in either order.
  drawBox(outline, 30, 20, 10, 40, 2, false);
  // Two rows of 21 pixels, and two columns of 19 because the corners already belong to the rows:
  // 80 in all.
  EXPECT_EQ(countPixels(outline, 2), 2 * 21 + 2 * 19);
  EXPECT_EQ(pixelAt(outline, 10, 20), 2);
  EXPECT_EQ(pixelAt(outline, 30, 40), 2);
  EXPECT_EQ(pixelAt(outline, 20, 30), 0);
  Display filled;
  drawBox(filled, 10, 20, 30, 40, 1, true);
  EXPECT_EQ(countPixels(filled, 1), 21 * 21);
}

TEST(GraphicsPrimitives, GivenACircleWhenDrawnThenItsRowsSpanFiveSixthsOfTheRadius) {
  Display display;
  drawCircle(display, 160, 100, 12, 3);
  EXPECT_EQ(pixelAt(display, 172, 100), 3);
  EXPECT_EQ(pixelAt(display, 148, 100), 3);
  // A radius of 12 reaches 12 columns to each side but only 12 * 5 / 6 = 10 rows up and down,
  // hence rows 90 and 110.
  EXPECT_EQ(pixelAt(display, 160, 90), 3);
  EXPECT_EQ(pixelAt(display, 160, 110), 3);
  const Extent e = extentOf(display, 3);
  EXPECT_EQ(e.left, 148);
  EXPECT_EQ(e.right, 172);
  EXPECT_EQ(e.top, 90);
  EXPECT_EQ(e.bottom, 110);
  // The centre stays blank, so the circle is an outline and not a disc.
  EXPECT_EQ(pixelAt(display, 160, 100), 0);
}

TEST(GraphicsPrimitives, GivenABlockWhenCopiedElsewhereThenThePixelsMatch) {
  Display display;
  drawLine(display, 10, 10, 17, 14, 2);
  // This pixel lies off the line and breaks its symmetry, so a block copied turned or mirrored
  // would not match.
  setPixel(display, 12, 13, 1);
  // The corners are passed in reverse, and both are included: 17 - 10 + 1 = 8 columns and 14 - 10
  // + 1 = 5 rows.
  const PixelBlock block = getBlock(display, 17, 14, 10, 10);
  ASSERT_EQ(block.width, 8);
  ASSERT_EQ(block.height, 5);
  putBlock(display, 100, 50, block, PutMode::Copy);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(pixelAt(display, 100 + x, 50 + y), pixelAt(display, 10 + x, 10 + y));
  }
}

TEST(GraphicsPrimitives, GivenABlockWhenPutByExclusiveOrTwiceThenTheScreenIsRestored) {
  Display display;
  drawBox(display, 0, 0, 319, 199, 1, true);
  drawCircle(display, 50, 50, 20, 2);
  const auto before = display.bankB;
  // The block holds all four colours, 0 among them, which must leave the pixel under it unchanged
  // in this mode.
  PixelBlock block{3, 2, {3, 2, 1, 0, 3, 3}};
  putBlock(display, 48, 29, block, PutMode::Xor);
  // The pixel at 0,100 still shows the fill colour 1, so the expected value is 1 ^ 3 = 2.
  EXPECT_EQ(pixelAt(display, 48, 29), pixelAt(display, 0, 100) ^ 3);
  EXPECT_NE(display.bankB, before);
  putBlock(display, 48, 29, block, PutMode::Xor);
  EXPECT_EQ(display.bankB, before);
}

// A display between guard bytes: nothing may reach them, nor the bank not reached.
struct Guarded {
  // Members lie in memory in the order they are declared, so the two arrays enclose the display
  // and a write running a little past either end of it changes one of them.
  std::array<std::uint8_t, 256> before{};
  Display display;
  std::array<std::uint8_t, 256> after{};
};

TEST(GraphicsPrimitives, GivenArgumentsFarOffEveryEdgeWhenDrawingThenNothingIsWrittenOutsideTheScreen) {
  // The extremes are chosen because INT_MAX - INT_MIN does not fit an int, so clipping must work
  // in a wider type. Two of the blocks also hold fewer pixels than their size claims, such as
  // three for 100 by 100, and putBlock must not read past them.
  const std::vector<std::function<void(Display&)>> draws = {
      [](Display& d) { setPixel(d, -1, 0, 3); setPixel(d, 320, 5, 3); setPixel(d, 5, 200, 3); setPixel(d, 0, -1, 3); },
      [](Display& d) { drawLine(d, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 3); },
      [](Display& d) { drawLine(d, INT_MAX, 100, INT_MIN, 100, 3); },
      [](Display& d) { drawLine(d, 100, INT_MIN, 100, INT_MAX, 3); },
      [](Display& d) { extendLine(cpuMemory(d), INT_MIN, INT_MAX, INT_MAX, INT_MIN, 3); },
      [](Display& d) { extendLine(cpuMemory(d), INT_MAX, 0, INT_MIN, 1, 3); },
      [](Display& d) { drawBox(d, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 3, true); },
      [](Display& d) { drawBox(d, -50, -50, 400, 300, 3, false); },
      [](Display& d) { drawCircle(d, 160, 100, INT_MAX, 3); drawCircle(d, INT_MIN, 0, 30, 3); },
      [](Display& d) { putBlock(d, 300, 190, PixelBlock{50, 50, std::vector<std::uint8_t>(2500, 3)}, PutMode::Copy); },
      [](Display& d) { putBlock(d, INT_MIN, INT_MAX, PixelBlock{INT_MAX, INT_MAX, {3, 3}}, PutMode::Xor); },
      [](Display& d) { putBlock(d, -5, -5, PixelBlock{100, 100, {3, 3, 3}}, PutMode::Copy); },
      [](Display& d) { drawGraphicsText(d, 316, 196, "WWWW", TextSize::Large, 3); },
      [](Display& d) { drawGraphicsText(d, INT_MIN, INT_MAX, "WWWW", TextSize::Small, 3); },
      [](Display& d) { drawGraphicsText(d, INT_MAX - 3, -7, "WWWW", TextSize::Medium, 3); },
  };
  for (std::size_t i = 0; i < draws.size(); ++i) {
    auto guarded = std::make_unique<Guarded>();
    // A solid glyph gives the text cases pixels to write over the whole cell, so a cell hanging
    // over an edge really tests the clipping.
    guarded->display.fonts.glyph8x8['W'].fill(0xFF);
    draws[i](guarded->display);
    SCOPED_TRACE(testing::Message() << "draw " << i);
    EXPECT_TRUE(std::all_of(guarded->before.begin(), guarded->before.end(), [](auto b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(guarded->after.begin(), guarded->after.end(), [](auto b) { return b == 0; }));
    // No second bank is fitted, so drawing must stay in bank B.
    EXPECT_TRUE(std::all_of(guarded->display.bankA.begin(), guarded->display.bankA.end(), [](auto b) { return b == 0; }));
    // The 192 bytes between the even and the odd rows belong to no pixel.
    EXPECT_TRUE(std::all_of(guarded->display.bankB.begin() + 8000, guarded->display.bankB.begin() + 8192,
                            [](auto b) { return b == 0; }));
  }
}

TEST(GraphicsPrimitives, GivenLinesCrossingTheScreenWhenDrawnThenTheirOnScreenPartIsKept) {
  Display display;
  drawLine(display, -1000, 50, 1000, 50, 1);
  // This count has to come before the vertical line, which recolours the pixel at 7,50 where the
  // two cross.
  EXPECT_EQ(countPixels(display, 1), kScreenWidth);
  drawLine(display, 7, -100000, 7, 100000, 2);
  EXPECT_EQ(pixelAt(display, 7, 0), 2);
  EXPECT_EQ(pixelAt(display, 7, 199), 2);
  EXPECT_EQ(countPixels(display, 2), kScreenHeight);
}

// The line drawn pixel by pixel from its definition: for every column (or row)
// of the screen on the line's major axis, the minor coordinate nearest the
// true line, halves rounded up, in exact 128-bit arithmetic.
void referenceLine(Display& display, int x1, int y1, int x2, int y2, int colour) {
  // The numerator can reach about 2 * 2^32 * 2^32 = 2^65, too large for long long. The
  // __extension__ mark keeps pedantic builds from warning about the type.
  __extension__ using Wide = __int128;
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  // On an exact diagonal both spans are equal and x is taken as the major axis.
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long span = xMajor ? std::llabs(dx) : std::llabs(dy);
  // A line of one point has no major axis, and its zero span would be a divisor below.
  if (span == 0) {
    setPixel(display, x1, y1, colour);
    return;
  }
  const long long minorSpan = xMajor ? dy : dx;
  const long long majorStart = xMajor ? x1 : y1;
  const long long minorStart = xMajor ? y1 : x1;
  // With the direction, steps count up from the first end whichever way the line runs: from x =
  // 300 to 20, column 299 is step (299 - 300) * -1 = 1.
  const int direction = (xMajor ? dx : dy) < 0 ? -1 : 1;
  // Walking the screen and not the line bounds the work at 320 columns or 200 rows, even for ends
  // four thousand million apart.
  for (long long major = 0; major < (xMajor ? kScreenWidth : kScreenHeight); ++major) {
    const long long step = (major - majorStart) * direction;
    if (step < 0 || step > span) continue;
    // This is step * minorSpan / span + 1/2 put over the common divisor 2 * span, so that taking
    // the floor rounds to the nearest.
    const Wide numerator = Wide{2} * step * minorSpan + span;
    const Wide denominator = Wide{2} * span;
    Wide offset = numerator / denominator;
    // Division in C++ cuts towards zero, so a negative quotient with a remainder is one too high.
    // For span 3, minorSpan -2 and step 1 the numerator is -1 over 6: the quotient 0 becomes -1,
    // the nearest to -0.67.
    if (numerator % denominator != 0 && numerator < 0) --offset;
    const Wide minor = minorStart + offset;
    if (minor < INT_MIN || minor > INT_MAX) continue;
    const int m = static_cast<int>(major);
    const int n = static_cast<int>(minor);
    setPixel(display, xMajor ? m : n, xMajor ? n : m, colour);
  }
}

TEST(GraphicsPrimitives, GivenRandomSegmentsNearAndFarWhenDrawnThenThePixelsAreThoseOfTheReferenceLine) {
  // The fixed seed repeats the same segments on each run, so a reported line can be drawn again.
  std::mt19937 random(2024);
  const std::vector<std::pair<long long, long long>> ranges = {
      {0, 319}, {-40, 360}, {-2000, 2000}, {-100000, 100000}, {INT_MIN, INT_MAX}};
  auto coordinate = [&random](std::pair<long long, long long> range) {
    return static_cast<int>(std::uniform_int_distribution<long long>(range.first, range.second)(random));
  };
  auto drawn = std::make_unique<Display>();
  auto expected = std::make_unique<Display>();
  int mismatches = 0;
  for (int i = 0; i < 6000; ++i) {
    // The first end alternates between two near ranges while the second changes range on every
    // other pass, so ten passes go through all ten pairings.
    const auto near = ranges[static_cast<std::size_t>(i) % 2];
    const auto far = ranges[static_cast<std::size_t>(i / 2) % ranges.size()];
    int x1 = coordinate(near), y1 = coordinate(near), x2 = coordinate(far), y2 = coordinate(far);
    if (i % 3 == 0) {  // a far line through the screen: the first end mirrored about a screen point
      const int cx = coordinate(ranges[0]), cy = coordinate({0, 199});
      // With cx = 100 and x2 = 2000 the first end becomes -1800, which puts the midpoint back at
      // 100. The sum is done in 64 bits and clamped, since mirroring an end near INT_MIN would
      // leave the range of int.
      x1 = static_cast<int>(std::clamp(2LL * cx - x2, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
      y1 = static_cast<int>(std::clamp(2LL * cy - y2, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
    }
    // Only bank B needs clearing, because without a second bank fitted neither way of drawing uses
    // bank A.
    drawn->bankB.fill(0);
    expected->bankB.fill(0);
    drawLine(*drawn, x1, y1, x2, y2, 3);
    referenceLine(*expected, x1, y1, x2, y2, 3);
    // The count goes up only when the banks differ, since && stops early otherwise. The first five
    // bad lines are named, and the total is checked at the end.
    if (drawn->bankB != expected->bankB && ++mismatches <= 5) {
      ADD_FAILURE() << "line " << x1 << "," << y1 << " to " << x2 << "," << y2;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Lines of 0 to 3 steps in every direction from the corners, the edges, just
// inside and just outside them, in either bank, drawn whole or continued from
// a first pixel already there: a line with both ends on the screen, or ends
// that touch, takes a shorter way than one that needs clipping, and must set
// the same pixels.
TEST(GraphicsPrimitives, GivenShortLinesAtTheScreenEdgesWhenDrawnThenThePixelsAreThoseOfTheReferenceLine) {
  struct Start {
    const char* where;
    int x, y;
  };
  const Start starts[] = {{"top left", 0, 0},        {"top right", 319, 0},    {"bottom left", 0, 199},
                          {"bottom right", 319, 199}, {"left edge", 0, 100},    {"right edge", 319, 100},
                          {"top edge", 160, 0},       {"bottom edge", 160, 199}, {"inside top left", 1, 1},
                          {"inside bottom right", 318, 198}, {"middle", 160, 100}, {"left of", -1, 50},
                          {"right of", 320, 50},      {"above", 50, -1},        {"below", 50, 200}};
  auto drawn = std::make_unique<Display>();
  auto expected = std::make_unique<Display>();
  for (const Start& start : starts) {
    for (int dx = -3; dx <= 3; ++dx) {
      for (int dy = -3; dy <= 3; ++dy) {
        for (const bool bankA : {false, true}) {
          for (const bool continued : {false, true}) {
            SCOPED_TRACE(testing::Message() << start.where << " by " << dx << "," << dy << (bankA ? " bank A" : "")
                                            << (continued ? " continued" : ""));
            // Both displays get the same bank settings and the same first pixel, so the comparison
            // does not depend on whether extendLine sets that pixel again. For a start off the
            // screen setPixel writes nothing.
            for (Display* d : {drawn.get(), expected.get()}) {
              d->bankA.fill(0);
              d->bankB.fill(0);
              d->secondBankFitted = bankA;
              d->cpuSeesSecondBank = bankA;
              if (continued) setPixel(*d, start.x, start.y, 2);
            }
            if (continued) {
              extendLine(cpuMemory(*drawn), start.x, start.y, start.x + dx, start.y + dy, 2);
            } else {
              drawLine(cpuMemory(*drawn), start.x, start.y, start.x + dx, start.y + dy, 2);
            }
            referenceLine(*expected, start.x, start.y, start.x + dx, start.y + dy, 2);
            // Both banks are compared, so that pixels set in the bank not selected are noticed as
            // well.
            EXPECT_EQ(drawn->bankA, expected->bankA);
            EXPECT_EQ(drawn->bankB, expected->bankB);
          }
        }
      }
    }
  }
}

TEST(GraphicsPrimitives, GivenARectangleReachingPastTheScreenWhenReadThenTheBlockIsItsOnScreenPart) {
  Display display;
  const PixelBlock block = getBlock(display, 310, 190, 400, 250);
  // Columns 310 to 319 and rows 190 to 199 are left after clipping, ten of each. A rectangle
  // wholly past the edge must give width 0.
  EXPECT_EQ(block.width, 10);
  EXPECT_EQ(block.height, 10);
  EXPECT_EQ(getBlock(display, 400, 0, 500, 10).width, 0);
}

TEST(GraphicsText, GivenEachSizeWhenAFullGlyphIsDrawnThenItCoversItsCellExtent) {
  struct Case {
    TextSize size;
    int width;
    int height;
    int advance;
    int rowStep;
  };
  // Only the small size has an advance and a row step larger than its glyph, which leaves one
  // blank column and one blank row between characters.
  const Case cases[] = {{TextSize::Small, 3, 4, 4, 5}, {TextSize::Medium, 8, 8, 8, 8}, {TextSize::Large, 16, 16, 16, 16}};
  for (const auto& c : cases) {
    Display display;
    display.fonts.glyph8x8['#'].fill(0xFF);
    drawGraphicsText(display, 10, 20, "#", c.size, 2);
    const Extent one = extentOf(display, 2);
    SCOPED_TRACE(testing::Message() << "size " << static_cast<int>(c.size));
    EXPECT_EQ(one.left, 10);
    EXPECT_EQ(one.top, 20);
    EXPECT_EQ(one.right - one.left + 1, c.width);
    EXPECT_EQ(one.bottom - one.top + 1, c.height);
    EXPECT_EQ(countPixels(display, 2), c.width * c.height);
    drawGraphicsText(display, 10, 20, "##", c.size, 2);
    // The second glyph starts one advance further on: for the small size the last column is 10 + 4
    // + 3 - 1 = 16, for the large 10 + 16 + 16 - 1 = 41.
    EXPECT_EQ(extentOf(display, 2).right, 10 + c.advance + c.width - 1);
    EXPECT_EQ(textCellExtent(c.size).widthPixels, c.advance);
    EXPECT_EQ(textCellExtent(c.size).rowStepPixels, c.rowStep);
  }
}

TEST(GraphicsText, GivenAGlyphWithOffPixelsWhenDrawnThenThoseScreenPixelsAreLeftAlone) {
  Display display;
  drawBox(display, 0, 0, 40, 40, 1, true);
  // A hollow square one font pixel thick. Doubled from 4,4 it covers 4 to 19 with a border two
  // pixels wide, so 10,10 falls on an off pixel and must keep the box colour.
  display.fonts.glyph8x8['o'] = {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF};
  drawGraphicsText(display, 4, 4, "o", TextSize::Large, 3);
  EXPECT_EQ(pixelAt(display, 4, 4), 3);
  EXPECT_EQ(pixelAt(display, 5, 5), 3);  // a doubled pixel
  EXPECT_EQ(pixelAt(display, 10, 10), 1);
  EXPECT_EQ(pixelAt(display, 19, 19), 3);
}

TEST(GraphicsText, GivenThinMarksWhenReducedToTheSmallSizeThenTheyStayVisible) {
  const std::array<std::uint8_t, 8> dash{0, 0, 0, 0xFC, 0, 0, 0, 0};
  const std::array<std::uint8_t, 8> stop{0, 0, 0, 0, 0, 0x30, 0x30, 0};
  const std::array<std::uint8_t, 8> bar{0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0};
  EXPECT_NE(smallGlyph(dash), (std::array<std::uint8_t, 4>{}));
  EXPECT_NE(smallGlyph(stop)[3], 0);
  // Columns 2 and 3 of the font merge into column 1 of the small glyph, and each pair of rows into
  // one. The last pair has only its upper row lit and still gives 0x40, so one lit row is enough.
  EXPECT_EQ(smallGlyph(bar), (std::array<std::uint8_t, 4>{0x40, 0x40, 0x40, 0x40}));
  EXPECT_EQ(smallGlyph(std::array<std::uint8_t, 8>{}), (std::array<std::uint8_t, 4>{}));
}

}  // namespace
}  // namespace korvo::platform
