#pragma once
// The histogram graphs of the statistics screen: one horizontal bar per
// range, on the range's own row (k + 4) beside its bounds and counts, in a
// frame over the right half of the screen (columns 36 to 80). The longest bar
// fills 42 of the 43 inner columns.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace korvo::thematic {

inline constexpr std::size_t kTextScreenCells = 2000;
using TextScreenImage = std::array<std::uint8_t, 2 * kTextScreenCells>;  // character, attribute per cell

inline constexpr std::string_view kGlobalHistogramTitle = " Global Histogram Graph, Press ESC to exit ";
inline constexpr std::string_view kWindowHistogramTitle = " Window Histogram Graph, Press ESC to exit ";

// The bar length of a count: count x 42 / largest, the remainder dropped; 0
// when the largest count is 0.
int barLength(int count, int largest);

// Draws the graph of the counts of ranges 0 to counts.size() - 1 into a copy
// of the text screen: every attribute yellow on blue (the characters stay),
// the frame top on row 1, the title on row 2, the rule on row 3, a frame line
// with its bar per range, the frame bottom on row n + 4.
void drawHistogram(TextScreenImage& screen, std::span<const int> counts, std::string_view title);

}  // namespace korvo::thematic
