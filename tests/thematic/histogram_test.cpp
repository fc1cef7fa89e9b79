// The histogram graph drawn into a copy of the text screen.
#include "thematic/histogram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvo::thematic {
namespace {

// The histogram is drawn into a plain copy of the text screen and read back by cell. The copy
// holds two bytes for each cell, character then attribute, in rows of 80 cells, and the helpers
// turn rows counted from 1 into offsets. The tests fill the copy with a known character and colour
// first, so that what drawing changes can be told from what it leaves. The bar of range k, counted
// from 0, stands on row 4 + k, and the frame's bottom follows the last bar.
std::string row(const TextScreenImage& screen, int r) {
  std::string text;
  for (int c = 0; c < 80; ++c) text += static_cast<char>(screen[static_cast<std::size_t>(2 * ((r - 1) * 80 + c))]);
  return text;
}

// The column counts from 1 here, and the added 1 steps from the character to its colour: row 2,
// column 37 is byte 2 * (80 + 36) + 1 = 233.
std::uint8_t attribute(const TextScreenImage& screen, int r, int c) {
  return screen[static_cast<std::size_t>(2 * ((r - 1) * 80 + (c - 1)) + 1)];
}

// Counts the bar characters from the left of the 43 inner columns, 37 to 79. Without any other
// character there the search finds nothing, and the length is the full 43.
int barOn(const TextScreenImage& screen, int r) {
  const std::string text = row(screen, r).substr(36, 43);
  return static_cast<int>(text.find_first_not_of('\xDF') == std::string::npos ? 43 : text.find_first_not_of('\xDF'));
}

TextScreenImage screenOf(char c, std::uint8_t a) {
  TextScreenImage screen{};
  for (std::size_t i = 0; i < screen.size(); i += 2) {
    screen[i] = static_cast<std::uint8_t>(c);
    screen[i + 1] = a;
  }
  return screen;
}

TEST(HistogramTest, BarLengthsAreCountTimes42OverTheLargestWithTheRemainderDropped) {
  EXPECT_EQ(barLength(10, 10), 42);
  EXPECT_EQ(barLength(5, 10), 21);
  EXPECT_EQ(barLength(1, 3), 14);
  // 42 / 43 drops to 0, so a range that has regions can still show no bar. With a largest count of
  // 0, as in the next line, the result is 0 and nothing is divided.
  EXPECT_EQ(barLength(1, 43), 0);
  EXPECT_EQ(barLength(0, 0), 0);
}

TEST(HistogramTest, GivenCountsThenTheFrameTitleAndBarsStandOnTheRangesRows) {
  TextScreenImage screen = screenOf('x', 0x3E);
  // The largest count is 8, so the bars are 2 * 42 / 8 = 10.5, cut to 10, then 0, 42 and 4 * 42 /
  // 8 = 21.
  const std::vector<int> counts{2, 0, 8, 4};
  drawHistogram(screen, counts, kGlobalHistogramTitle);
  EXPECT_EQ(row(screen, 1), "\xC9" + std::string(9, '\xCD') + "\xD1" + std::string(24, '\xCD') + "\xCB" +
                                std::string(43, '\xCD') + "\xBB");
  EXPECT_EQ(row(screen, 2).substr(36, 43), std::string(kGlobalHistogramTitle));
  EXPECT_EQ(attribute(screen, 2, 37), 0x4E);
  EXPECT_EQ(row(screen, 3).substr(35), "\xD7" + std::string(43, '\xC4') + "\xB6");
  EXPECT_EQ(barOn(screen, 4), 10);
  EXPECT_EQ(barOn(screen, 5), 0);
  EXPECT_EQ(barOn(screen, 6), 42);  // the largest fills 42 of the 43 inner columns
  EXPECT_EQ(barOn(screen, 7), 21);
  EXPECT_EQ(row(screen, 6).substr(35, 1), "\xBA");
  EXPECT_EQ(row(screen, 6).substr(79, 1), "\xBA");
  EXPECT_EQ(row(screen, 8).substr(35), "\xCC" + std::string(43, '\xCD') + "\xB9");
  // The left part stays readable, only recoloured; below the frame nothing changes but the colour.
  EXPECT_EQ(row(screen, 5).substr(0, 35), std::string(35, 'x'));
  EXPECT_EQ(row(screen, 9), std::string(80, 'x'));
  EXPECT_EQ(attribute(screen, 9, 1), 0x1E);
  EXPECT_EQ(attribute(screen, 25, 80), 0x1E);
}

TEST(HistogramTest, GivenAllCountsZeroThenOnlyTheFrameAndEmptyRowsAreDrawn) {
  TextScreenImage screen = screenOf(' ', 0x1E);
  drawHistogram(screen, std::vector<int>{0, 0, 0}, kWindowHistogramTitle);
  for (int r = 4; r <= 6; ++r) EXPECT_EQ(row(screen, r).substr(35), "\xBA" + std::string(43, ' ') + "\xBA");
}

TEST(HistogramTest, GivenTwentyRangesThenTheFrameBottomStandsOnRow24) {
  TextScreenImage screen = screenOf(' ', 0x1E);
  // Equal counts all give the full 42. Twenty ranges take rows 4 to 23, which leaves row 24 for
  // the bottom and row 25 untouched.
  drawHistogram(screen, std::vector<int>(20, 1), kGlobalHistogramTitle);
  EXPECT_EQ(row(screen, 24).substr(35, 1), "\xCC");
  EXPECT_EQ(barOn(screen, 23), 42);
  EXPECT_EQ(row(screen, 25), std::string(80, ' '));
}

}  // namespace
}  // namespace korvo::thematic
