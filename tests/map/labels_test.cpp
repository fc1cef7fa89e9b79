// Label texts and their placement inside the screen's label area.
#include "map/labels.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace korvo::map {
namespace {

TEST(LabelPlacement, GivenALabelReachingPastAnEdgeWhenPlacedThenBoxAndPointShiftInside) {
  struct Case {
    const char* name;
    LabelPoint point;
    int characters;
    int size;
    LabelBox expected;  // left, top, right, bottom, point
  };
  // A label sits centred on its point until it would leave columns 1 to 318 or rows 1 to 198; then
  // the whole box moves and the point with it. The medium label of 5 characters spans 39 columns,
  // so at the right edge it runs from 279 to 318 and its point becomes 279 + 19 = 298. At the
  // bottom, 198 - 7 = 191 is the top row and 191 + 3 = 194 the point's row.
  const Case cases[] = {
      // The medium label of 5 characters at (2, 100) starts at column 1; its point becomes (20, 100).
      {"left edge", {2, 100}, 5, 1, {1, 97, 40, 104, {20, 100}}},
      {"right edge", {316, 100}, 5, 1, {279, 97, 318, 104, {298, 100}}},
      {"top edge", {160, 1}, 3, 1, {149, 1, 172, 8, {160, 4}}},
      {"bottom edge", {160, 198}, 3, 1, {149, 191, 172, 198, {160, 194}}},
      {"large at the top left", {3, 2}, 2, 2, {1, 1, 32, 16, {16, 8}}},
      {"small in the middle", {100, 50}, 4, 0, {93, 49, 108, 52, {100, 50}}},
  };
  for (const Case& c : cases) {
    const LabelBox box = placeLabel(c.point, c.characters, c.size);
    EXPECT_EQ(box.left, c.expected.left) << c.name;
    EXPECT_EQ(box.top, c.expected.top) << c.name;
    EXPECT_EQ(box.right, c.expected.right) << c.name;
    EXPECT_EQ(box.bottom, c.expected.bottom) << c.name;
    EXPECT_EQ(box.point.x, c.expected.point.x) << c.name;
    EXPECT_EQ(box.point.y, c.expected.point.y) << c.name;
  }
}

TEST(LabelPlacement, GivenAnyPointWhenPlacedThenTheBoxKeepsItsSizeAndStaysInside) {
  for (int x = 0; x < 320; x += 7) {
    for (int y = 0; y < 200; y += 5) {
      for (int size = 0; size < 3; ++size) {
        const LabelBox box = placeLabel({static_cast<std::uint16_t>(x), static_cast<std::uint8_t>(y)}, 6, size);
        EXPECT_GE(box.left, 1);
        EXPECT_LE(box.right, 318);
        EXPECT_GE(box.top, 1);
        EXPECT_LE(box.bottom, 198);
        // The two size checks rule out a box that was cut at the edge instead of moved.
        EXPECT_EQ(box.right - box.left, labelWidth(size, 6));
        EXPECT_EQ(box.bottom - box.top, labelMetrics(size).heightPx);
      }
    }
  }
}

TEST(LabelText, GivenNamesAndValuesWhenLabelledThenBlanksAreTrimmedAndValuesWrittenAsTheLegendDoes) {
  // The four values cover a plain fraction, a negative whole number, a value so large that it is
  // written as No Data, and one that needs an exponent. Index 4 is one past the end and gives an
  // empty text.
  const std::vector<float> values{12.5f, -3.0f, 1e36f, 123456789.0f};
  EXPECT_EQ(regionLabel(LabelKind::Names, "  Ostheim       ", values, 0, common::NumberStyle::Plain), "Ostheim");
  // A name of blanks only trims down to an empty text.
  EXPECT_EQ(regionLabel(LabelKind::Names, "                ", values, 0, common::NumberStyle::Plain), "");
  EXPECT_EQ(regionLabel(LabelKind::Data, "x", values, 0, common::NumberStyle::Plain), "12.5");
  EXPECT_EQ(regionLabel(LabelKind::Data, "x", values, 0, common::NumberStyle::Percent), "12.5%");
  EXPECT_EQ(regionLabel(LabelKind::Data, "x", values, 0, common::NumberStyle::Dollar), "$12.5");
  EXPECT_EQ(regionLabel(LabelKind::Data, "x", values, 1, common::NumberStyle::Plain), "-3");
  EXPECT_EQ(regionLabel(LabelKind::Data, "x", values, 2, common::NumberStyle::Plain), "No Data");
  EXPECT_EQ(regionLabel(LabelKind::Data, "x", values, 3, common::NumberStyle::Plain), "1.23E+08");
  EXPECT_EQ(regionLabel(LabelKind::Data, "x", values, 4, common::NumberStyle::Plain), "");  // no value
}

}  // namespace
}  // namespace korvo::map
