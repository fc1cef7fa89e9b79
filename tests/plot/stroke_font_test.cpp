#include "stroke_font.h"

#include <gtest/gtest.h>

namespace korvo::plotfile {
namespace {

// A glyph row's run of dots is one box, an eighth of the cell's width per
// dot, the glyph's bottom row on the pen's line; the next character stands
// 1.5 character widths on.
TEST(StrokeFont, GivenAGlyphWhenLetteredThenEachRunOfDotsIsOneBoxOnThePensLine) {
  platform::Fonts fonts;
  fonts.glyph8x8['A'] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x81};  // rows from the top
  std::vector<UnitBox> boxes;
  labelBoxes({{100, 200}, 80, 160, "AA"}, fonts, boxes);
  ASSERT_EQ(boxes.size(), 6u);
  // Row 6: dots 0 to 3, one row above the foot.
  EXPECT_FLOAT_EQ(boxes[0].left, 100);
  EXPECT_FLOAT_EQ(boxes[0].right, 140);
  EXPECT_FLOAT_EQ(boxes[0].bottom, 220);
  EXPECT_FLOAT_EQ(boxes[0].top, 240);
  // Row 7: dot 0 and dot 7, on the foot.
  EXPECT_FLOAT_EQ(boxes[1].bottom, 200);
  EXPECT_FLOAT_EQ(boxes[2].left, 170);
  EXPECT_FLOAT_EQ(boxes[2].right, 180);
  // The second character: 120 units on.
  EXPECT_FLOAT_EQ(boxes[3].left, 220);
}

}  // namespace
}  // namespace korvo::plotfile
