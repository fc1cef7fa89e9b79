/*
 * Draws a bar graph into a memory image of the text screen, without touching the display.
 * Everything goes through put, which clips to 25 rows of 80 columns, so later calls simply
 * overwrite earlier ones.
 */
#include "thematic/histogram.h"

#include <algorithm>
#include <string>

namespace korvo::thematic {

namespace {

constexpr int kColumns = 80;
constexpr std::uint8_t kNormal = 0x1E;   // yellow on blue
constexpr std::uint8_t kTitle = 0x4E;    // yellow on red
constexpr int kFrameColumn = 36;
constexpr int kTitleColumn = 37;
constexpr int kInnerColumns = 43;
constexpr int kLongestBar = 42;
constexpr char kUpperHalfBlock = '\xDF';

void put(TextScreenImage& screen, int row, int column, std::string_view text, std::uint8_t attribute) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = column + static_cast<int>(i);
    if (row < 1 || row > 25 || c < 1 || c > kColumns) continue;
    // Each cell takes two bytes: row 2, column 37 starts at 2 * (80 + 36) = 232.
    const auto at = static_cast<std::size_t>(2 * ((row - 1) * kColumns + (c - 1)));
    screen[at] = static_cast<std::uint8_t>(text[i]);
    screen[at + 1] = attribute;
  }
}

std::string frame(char left, char fill, char right) {
  return left + std::string(kInnerColumns, fill) + right;
}

// The pieces add up to 80 columns, and the \xCB junction falls on column 36, above the left edge
// of the graph's frame.
std::string frameTop() {
  return std::string("\xC9") + std::string(9, '\xCD') + '\xD1' + std::string(24, '\xCD') + '\xCB' +
         std::string(43, '\xCD') + '\xBB';
}

}  // namespace

// Multiplying first keeps the precision: 3 of 10 gives 126 / 10 = 12. A small count can still give
// no bar, as 1 of 50 does.
int barLength(int count, int largest) { return largest == 0 ? 0 : count * kLongestBar / largest; }

void drawHistogram(TextScreenImage& screen, std::span<const int> counts, std::string_view title) {
  for (std::size_t at = 1; at < screen.size(); at += 2) screen[at] = kNormal;
  put(screen, 1, 1, frameTop(), kNormal);
  put(screen, 2, kTitleColumn, title, kTitle);
  put(screen, 3, kFrameColumn, frame('\xD7', '\xC4', '\xB6'), kNormal);
  const int largest = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
  const int n = static_cast<int>(counts.size());
  for (int k = 0; k < n; ++k) {
    // The blank frame line goes first because it erases the old text on the row; the bar is then
    // laid over its inner columns.
    put(screen, k + 4, kFrameColumn, frame('\xBA', ' ', '\xBA'), kNormal);
    const int length = barLength(counts[static_cast<std::size_t>(k)], largest);
    put(screen, k + 4, kTitleColumn, std::string(static_cast<std::size_t>(std::max(length, 0)), kUpperHalfBlock), kNormal);
  }
  // With 20 ranges the bottom edge is on row 24, still on the screen.
  put(screen, n + 4, kFrameColumn, frame('\xCC', '\xCD', '\xB9'), kNormal);
}

}  // namespace korvo::thematic
