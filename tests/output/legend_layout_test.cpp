// The legend and titles as a list of boxes, texts and lines.
#include "output/legend_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvo::output {
namespace {

// Both colours are non-zero because a zero colour drops its part of the picture. Entries count
// from the lowest class, while the bounds run from the highest down: entry k has its lower bound
// at index 4 - k, so entry 3 starts at bounds[1] = 20.
LegendInputs threeClasses() {
  LegendInputs in;
  in.titleColour = 14;
  in.legendColour = 15;
  in.barRows = 2;
  in.title = "Norvania";
  in.subtitle = "Population 1990";
  in.heading = "PEOPLE";
  in.classCount = 3;
  in.bounds = {30, 20, 10, 0};
  // Slots 21 and 22 hold the patterns of All Others and No Data, so 23 places are needed even with
  // three classes.
  in.patterns.assign(23, 0);
  in.patterns[1] = 41;
  in.patterns[2] = 45;
  in.patterns[3] = 59;
  in.patterns[21] = 7;
  in.patterns[22] = 300;
  return in;
}

// Matches the whole text, leading blank included, and returns the first hit or null. The pointer
// refers into layout.texts, so the layout must outlive it.
const LegendText* textSaying(const LegendLayout& layout, const std::string& text) {
  const auto found = std::find_if(layout.texts.begin(), layout.texts.end(),
                                  [&](const LegendText& t) { return t.text == text; });
  return found == layout.texts.end() ? nullptr : &*found;
}

TEST(LegendLayout, GivenThreeClassesLowestFirstWhenLaidOutThenEachBoundStandsOnTheEdgeOfItsBox) {
  const LegendLayout layout = layoutLegend(threeClasses());
  ASSERT_EQ(layout.boxes.size(), 3u);
  // The boxes are 8 pixels high and touch: 28, 36, 44, ending at 52.
  const int tops[] = {28, 36, 44};
  const int entries[] = {1, 2, 3};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(layout.boxes[k].y1, tops[k]);
    EXPECT_EQ(layout.boxes[k].y2, tops[k] + 8);
    EXPECT_EQ(layout.boxes[k].x1, 0);
    EXPECT_EQ(layout.boxes[k].x2, 39);
    EXPECT_EQ(layout.boxes[k].entry, entries[k]);
  }
  EXPECT_EQ(layout.boxes[0].pattern, 41);
  // R(3), R(2), R(1) beside the tops of boxes 1, 2, 3 (the text's middle on the edge), R(0) below box 3.
  const char* texts[] = {" 0", " 10", " 20", " 30"};
  // A text is placed 4 pixels above its edge: 28 - 4 = 24 for the lowest bound, 52 - 4 = 48 for
  // the bound 30 under the last box.
  const int ys[] = {24, 32, 40, 48};
  for (int k = 0; k < 4; ++k) {
    std::string trimmed = texts[k];
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    const LegendText* t = textSaying(layout, trimmed);
    ASSERT_NE(t, nullptr) << texts[k];
    EXPECT_EQ(t->y, ys[k]) << texts[k];
    EXPECT_EQ(t->x, 40) << texts[k];
    EXPECT_EQ(t->sizeIndex, 1);
  }
  const LegendText* heading = textSaying(layout, "PEOPLE");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->y, 16);
  EXPECT_EQ(heading->x, 64);  // 1 + (150 - 24) / 2
  EXPECT_EQ(heading->sizeIndex, 0);
}

TEST(LegendLayout, GivenHighestFirstWithTheExtrasWhenLaidOutThenTheTopBoundLeadsAndTheExtrasFollow) {
  LegendInputs in = threeClasses();
  in.highestFirst = true;
  in.allOthersShown = true;
  in.noDataShown = true;
  in.legendRight = true;
  const LegendLayout layout = layoutLegend(in);
  ASSERT_EQ(layout.boxes.size(), 5u);
  EXPECT_EQ(layout.boxes[0].entry, 3);
  EXPECT_EQ(layout.boxes[2].entry, 1);
  EXPECT_EQ(layout.boxes[3].entry, 21);
  EXPECT_EQ(layout.boxes[4].entry, 22);
  // Moving to the right shifts the boxes by 199 but the texts by 200, from 40 to 240, so one
  // offset does not serve both.
  EXPECT_EQ(layout.boxes[0].x1, 199);
  EXPECT_EQ(textSaying(layout, " 30")->y, 24);   // R(0) on the top of the first box
  EXPECT_EQ(textSaying(layout, " 20")->y, 32);   // the lower bound of the top class on its bottom edge
  EXPECT_EQ(textSaying(layout, " 0")->y, 48);
  EXPECT_EQ(textSaying(layout, " AllOthers")->y, 56);
  EXPECT_EQ(textSaying(layout, " No Data")->y, 64);
  EXPECT_EQ(textSaying(layout, " 30")->x, 240);
}

TEST(LegendLayout, GivenTitleColourZeroWhenLaidOutThenNoTitleAndEverythingMovesUp) {
  LegendInputs in = threeClasses();
  // A zero title colour frees the 16 pixels above the heading: its y goes from 16 to 0, the first
  // box from 28 to 12 and the lowest bound from 24 to 8.
  in.titleColour = 0;
  const LegendLayout layout = layoutLegend(in);
  EXPECT_EQ(textSaying(layout, "Norvania"), nullptr);
  EXPECT_EQ(layout.boxes[0].y1, 12);
  EXPECT_EQ(textSaying(layout, "PEOPLE")->y, 0);
  EXPECT_EQ(textSaying(layout, " 0")->y, 8);
}

TEST(LegendLayout, GivenLegendColourZeroWhenLaidOutThenOnlyTheTitlesAreDrawn) {
  LegendInputs in = threeClasses();
  in.legendColour = 0;
  const LegendLayout layout = layoutLegend(in);
  EXPECT_TRUE(layout.boxes.empty());
  EXPECT_TRUE(layout.lines.empty());
  ASSERT_NE(textSaying(layout, "Norvania"), nullptr);
  // 16.5 rounds up to 17; columns count from 1 and are 8 pixels wide, so x = 16 * 8 = 128.
  EXPECT_EQ(textSaying(layout, "Norvania")->x, 128);  // row 1 from column round((41 - 8) / 2) = 17
}

TEST(LegendLayout, GivenALargeTitleWhenLaidOutThenItIsCentredWithoutSubtitle) {
  LegendInputs in = threeClasses();
  in.largeTitle = true;
  const LegendLayout layout = layoutLegend(in);
  const LegendText* title = textSaying(layout, "Norvania");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->sizeIndex, 2);
  EXPECT_EQ(title->x, 96);  // round((319 - 128) / 2)
  EXPECT_EQ(textSaying(layout, "Population 1990"), nullptr);
}

TEST(LegendLayout, GivenAHorizontalBarWhenLaidOutThenItsPartsRunLeftwardsWithLeadersUnderTheirTexts) {
  LegendInputs in = threeClasses();
  in.horizontal = true;
  const LegendLayout layout = layoutLegend(in);
  ASSERT_EQ(layout.boxes.size(), 3u);
  EXPECT_EQ(layout.boxes[0].x2, 39);  // the first part at the right end
  EXPECT_EQ(layout.boxes[2].x1, 0);
  for (const auto& box : layout.boxes) {
    EXPECT_EQ(box.y1, 28);
    // Two bar rows of 8 pixels make the height of 16.
    EXPECT_EQ(box.y2, 28 + 16);
  }
  // Box k's leader ends 8 k + 20 below the bar, under box k's text.
  ASSERT_EQ(layout.lines.size(), 1u + 2 * 3);
  // Leaders are stored in the opposite order to the boxes, where k = 1 comes first. For k = 3 the
  // end is 44 + 8 * 3 + 20 = 88.
  const LegendLine& first = layout.lines[1];  // the leftmost part first: k = 3
  EXPECT_EQ(first.y2, 44 + 24 + 20);
  const LegendText* lowest = textSaying(layout, " 0");
  ASSERT_NE(lowest, nullptr);
  EXPECT_EQ(lowest->y + 8, 44 + 8 + 20);  // the leader of box 1 ends just under its text
}

TEST(LegendLayout, GivenStylesAndLongBoundsWhenEntryTextsAreMadeThenTheyAreMarkedAndCut) {
  LegendInputs in = threeClasses();
  in.bounds = {100, 12.5f, 1.234567e12f, 0};
  in.style = common::NumberStyle::Percent;
  // Entry 2 reads bounds[2]. The long number keeps its start and its exponent, and the percent
  // sign follows the cut, so the mark is not lost.
  EXPECT_EQ(classEntryText(in, 2), " 1.23E+12%");
  EXPECT_EQ(classEntryText(in, 3), " 12.5%");
  in.style = common::NumberStyle::Dollar;
  EXPECT_EQ(classEntryText(in, 3), " $12.5");
}

TEST(LegendLayout, GivenRangeTextsWhenLaidOutThenTheyReplaceTheNumbersInTheMiddleOfTheirBoxes) {
  LegendInputs in = threeClasses();
  in.rangeTextsOn = true;
  // Texts are stored highest class first, like the bounds, and padded with blanks, so entry 1
  // takes the last one.
  in.rangeTexts = {"Very many people here ", "Some                  ", "Few                   "};
  const LegendLayout layout = layoutLegend(in);
  EXPECT_EQ(classEntryText(in, 1), "Few");
  EXPECT_EQ(classEntryText(in, 3), "Very many");  // cut to 10 characters, blanks at the end removed
  ASSERT_NE(textSaying(layout, "Few"), nullptr);
  EXPECT_EQ(textSaying(layout, "Few")->y, 24 + 5);  // 5 pixels down: the middle of box 1
  EXPECT_EQ(textSaying(layout, " 30"), nullptr);   // no top bound with range texts
}

}  // namespace
}  // namespace korvo::output
