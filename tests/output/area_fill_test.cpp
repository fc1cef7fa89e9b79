/*
 * Checks when a hatched area can be filled with a repeating pattern tile, what that tile holds,
 * and what the fill leaves on screen. One or two hatch families of colour, angle and spacing go
 * into buildFillTile, which gives a tile or nothing. areaFillApplies decides from a set of
 * conditions whether this way of filling may be used. areaFill then draws a polygon with it and
 * leaves the solid pattern selected.
 */
#include "output/area_fill.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "map/draw_test_support.h"
#include "platform/graphics_kit.h"

namespace korvo::output {
namespace {

using map::drawtest::DrawTest;

// Pixel values on the plain card: colour c & 3 (the test's colour tables).
struct TileCase {
  const char* name;
  HatchFamily family1;
  HatchFamily family2;
  int width;
  int height;
  std::vector<std::vector<int>> cells;  // row by row
};

class FillTileTest : public DrawTest, public ::testing::WithParamInterface<TileCase> {};

// Word 0 of the tile is the width, word 1 the height, and the cells follow row by row from word 2.
TEST_P(FillTileTest, GivenAxisParallelHatch_WhenTileIsBuilt_ThenItsShapeAndCellsFollowTheHatch) {
  const TileCase& c = GetParam();
  const std::optional<FillTile> tile = buildFillTile(session, c.family1, c.family2);
  ASSERT_TRUE(tile.has_value());
  EXPECT_EQ((*tile)[0], c.width);
  EXPECT_EQ((*tile)[1], c.height);
  std::size_t word = 2;
  for (const auto& row : c.cells) {
    // The index advances inside the check, so the message prints word - 1 to name the word just
    // compared.
    for (const int cell : row) EXPECT_EQ((*tile)[word++], cell) << "word " << word - 1;
  }
  // The tile has a fixed size, and the words behind the last cell must be zero.
  for (; word < tile->size(); ++word) EXPECT_EQ((*tile)[word], 0) << "word " << word;
}

// A vertical family sets the width and a horizontal one the height: spacings 3 and 4 give 3 by 4
// cells. Where the lines cross, family 2 wins, whichever way it runs. In the 2 by 12 case the
// vertical colour 3 ends after row 9, so rows 10 and 11 stay 0.
INSTANTIATE_TEST_SUITE_P(
    Hatches, FillTileTest,
    ::testing::Values(
        TileCase{"VerticalEvery4", {1, 0, 4}, {}, 4, 1, {{1, 0, 0, 0}}},
        TileCase{"HorizontalEvery3", {2, 90, 3}, {}, 1, 3, {{2}, {0}, {0}}},
        TileCase{"CrossedFamily2Horizontal", {1, 0, 3}, {2, 90, 4}, 3, 4, {{2, 2, 2}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
        TileCase{"CrossedFamily2Vertical", {1, 90, 3}, {2, 0, 4}, 4, 3, {{2, 1, 1, 1}, {2, 0, 0, 0}, {2, 0, 0, 0}}},
        TileCase{"CrossedColumnMarksTenRowsAtMost", {3, 0, 2}, {2, 90, 12}, 2, 12,
                 {{2, 2}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {0, 0}, {0, 0}}}),
    [](const ::testing::TestParamInfo<TileCase>& info) { return info.param.name; });

// Spacings 10 and 10 would need 100 cells. Both functions must refuse, or the kit fill would be
// chosen without a tile to fill with.
TEST_F(DrawTest, GivenCrossedHatchTooLargeForTheTile_WhenTileIsBuilt_ThenThereIsNoTileAndNoKitFill) {
  const HatchFamily f1{1, 0, 10};
  const HatchFamily f2{2, 90, 10};
  EXPECT_FALSE(buildFillTile(session, f1, f2).has_value());
  AreaFillConditions conditions;
  conditions.family1 = f1;
  conditions.family2 = f2;
  EXPECT_FALSE(areaFillApplies(conditions));
}

struct ConditionCase {
  const char* name;
  // Spoils or alters a set of conditions that otherwise holds, so each case shows the effect of
  // its own change.
  void (*change)(AreaFillConditions&);
  bool applies;
};

class AreaFillConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(AreaFillConditionTest, GivenConditions_WhenAsked_ThenKitFillAppliesOnlyWhenAllHold) {
  // Only family 1 is set here; the other defaults already satisfy the check, as the AllHold case
  // shows.
  AreaFillConditions c;
  c.family1 = {1, 0, 4};
  GetParam().change(c);
  EXPECT_EQ(areaFillApplies(c), GetParam().applies);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, AreaFillConditionTest,
    ::testing::Values(
        ConditionCase{"AllHold", [](AreaFillConditions&) {}, true},
        ConditionCase{"Horizontal", [](AreaFillConditions& c) { c.family1.angleDegrees = 90; }, true},
        ConditionCase{"Slanted", [](AreaFillConditions& c) { c.family1.angleDegrees = 45; }, false},
        ConditionCase{"SecondFamilySlanted", [](AreaFillConditions& c) { c.family2 = {2, 135, 4}; }, false},
        ConditionCase{"SecondFamilyCrossed", [](AreaFillConditions& c) { c.family2 = {2, 90, 4}; }, true},
        ConditionCase{"ColourZero", [](AreaFillConditions& c) { c.family1.colour = 0; }, false},
        ConditionCase{"SecondBank", [](AreaFillConditions& c) { c.plainAdapter = false; }, false},
        ConditionCase{"Dots", [](AreaFillConditions& c) { c.hatchMethod = false; }, false},
        ConditionCase{"OpenLine", [](AreaFillConditions& c) { c.closedOutline = false; }, false},
        ConditionCase{"Plotter", [](AreaFillConditions& c) { c.screenTarget = false; }, false},
        ConditionCase{"NoClear", [](AreaFillConditions& c) { c.clearBeforeShading = false; }, false},
        ConditionCase{"NoClearSolid",
                      [](AreaFillConditions& c) {
                        // The same missing clear gives false in NoClear above. Spacing 1 turns the
                        // answer round, since a solid hatch leaves no gaps for the old picture to
                        // show through.
                        c.clearBeforeShading = false;
                        c.family1.spacingPx = 1;
                      },
                      true}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return info.param.name; });

class AreaFillTest : public DrawTest {
 protected:
  // A closed rectangle from (10, 10) to (40, 30). The fifth point repeats the first.
  std::array<float, 5> xs{10, 40, 40, 10, 10};
  std::array<float, 5> ys{10, 10, 30, 30, 10};
};

TEST_F(AreaFillTest, GivenSolidHatch_WhenFilled_ThenThePolygonIsSolidAndPatternOneStaysSelected) {
  // Spacing 1 makes the hatch solid. Two neighbouring diagonal pixels are tested, because a hatch
  // with gaps could still hit one of them.
  areaFill(session, xs, ys, 5, {3, 0, 1}, {}, 1);
  EXPECT_EQ(pixel(25, 20), 3);
  EXPECT_EQ(pixel(26, 21), 3);
  EXPECT_EQ(fake.machine.kit.selectedPattern, kSolidPattern);
}

TEST_F(AreaFillTest, GivenVerticalHatch_WhenFilled_ThenTheTileIsDefinedAndSolidIsSelectedAgain) {
  areaFill(session, xs, ys, 5, {3, 0, 4}, {}, 1);
  const platform::GraphicsKit& kit = fake.machine.kit;
  // Pattern 10 receives the tile: 4 wide, 1 high, with colour 3 in its first cell.
  EXPECT_EQ(kit.pattern10[0], 4);
  EXPECT_EQ(kit.pattern10[1], 1);
  EXPECT_EQ(kit.pattern10[2], 3);
  EXPECT_EQ(kit.selectedPattern, kSolidPattern);
  // The pattern is anchored to the screen and not to the polygon. Counted from the left edge at
  // 10, the lines would fall on columns 18 and 22 instead.
  EXPECT_EQ(pixel(20, 20), 3);  // column 20 is a multiple of 4
  EXPECT_EQ(pixel(21, 20), 0);
}

}  // namespace
}  // namespace korvo::output
