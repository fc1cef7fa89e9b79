// Pixel-positioned text in three sizes for labels and titles.
#include <algorithm>

#include "platform/display.h"
#include "platform/display_layout.h"

namespace korvo::platform {

namespace {

constexpr int kSmallColumns = 3;
constexpr int kSmallRows = 4;
constexpr int kGlyphBodyPixels = 7;  // columns and rows 0-6 hold a character's body

// Overlap of [a0, a1) and [b0, b1).
int overlap(int a0, int a1, int b0, int b1) { return std::max(0, std::min(a1, b1) - std::max(a0, b0)); }

// Area of small pixel (column, row) that the glyph covers. Coordinates are
// scaled so that both grids have whole edges: x by 3 (source pixel = 3 units,
// small pixel = 7), y by 4 (source row = 4 units, small row = 7); a small
// pixel is 49 units.
int coverage(const std::array<std::uint8_t, 8>& glyph, int column, int row) {
  int covered = 0;
  for (int y = 0; y < kGlyphBodyPixels; ++y) {
    const int rowShare = overlap(4 * y, 4 * y + 4, kGlyphBodyPixels * row, kGlyphBodyPixels * (row + 1));
    if (rowShare == 0) continue;
    for (int x = 0; x < kGlyphBodyPixels; ++x) {
      if ((glyph[y] & (0x80 >> x)) == 0) continue;
      covered += rowShare * overlap(3 * x, 3 * x + 3, kGlyphBodyPixels * column, kGlyphBodyPixels * (column + 1));
    }
  }
  return covered;
}

void paintSmallGlyph(detail::Bank bank, int x, int y, const std::array<std::uint8_t, 4>& rows, int colour) {
  for (int row = 0; row < kSmallRows; ++row) {
    for (int column = 0; column < kSmallColumns; ++column) {
      if (rows[row] & (0x80 >> column)) detail::writePixel(bank, x + column, y + row, colour);
    }
  }
}

}  // namespace

namespace detail {

void paintGlyph8x8(Bank bank, int x, int y, const std::array<std::uint8_t, 8>& rows, int scale, int onColour,
                   int offColour) {
  for (int row = 0; row < kGlyphPixels; ++row) {
    for (int column = 0; column < kGlyphPixels; ++column) {
      const bool on = (rows[row] & (0x80 >> column)) != 0;
      if (!on && offColour < 0) continue;
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
          writePixel(bank, x + column * scale + dx, y + row * scale + dy, on ? onColour : offColour);
        }
      }
    }
  }
}

}  // namespace detail

TextCellExtent textCellExtent(TextSize size) {
  switch (size) {
    case TextSize::Small: return {4, 4, 5};
    case TextSize::Large: return {16, 16, 16};
    case TextSize::Medium: break;
  }
  return {8, 8, 8};
}

std::array<std::uint8_t, 4> smallGlyph(const std::array<std::uint8_t, 8>& glyph) {
  constexpr int kCellUnits = kGlyphBodyPixels * kGlyphBodyPixels;
  std::array<std::array<int, kSmallColumns>, kSmallRows> covered{};
  int most = 0;
  for (int row = 0; row < kSmallRows; ++row) {
    for (int column = 0; column < kSmallColumns; ++column) {
      covered[row][column] = coverage(glyph, column, row);
      most = std::max(most, covered[row][column]);
    }
  }
  // On at 40 % of the area; a glyph whose strongest cell is weaker than that
  // (a thin mark) is kept by its strongest cells instead.
  const int threshold = std::min(4 * kCellUnits, 10 * most * 3 / 4);  // in tenths of units
  std::array<std::uint8_t, 4> rows{};
  for (int row = 0; row < kSmallRows; ++row) {
    for (int column = 0; column < kSmallColumns; ++column) {
      if (covered[row][column] > 0 && 10 * covered[row][column] >= threshold) {
        rows[row] = static_cast<std::uint8_t>(rows[row] | (0x80 >> column));
      }
    }
  }
  return rows;
}

void drawGraphicsText(Display& display, int x, int y, std::string_view text, TextSize size, int colour) {
  const TextCellExtent cell = textCellExtent(size);
  const auto bank = cpuMemory(display);
  long long left = x;
  for (const char c : text) {
    if (left >= kScreenWidth || y >= kScreenHeight) return;
    if (left + cell.widthPixels > 0 && static_cast<long long>(y) + cell.heightPixels > 0) {
      const auto& glyph = display.fonts.glyph8x8[static_cast<std::uint8_t>(c)];
      const int at = static_cast<int>(left);
      if (size == TextSize::Small) paintSmallGlyph(bank, at, y, smallGlyph(glyph), colour);
      else detail::paintGlyph8x8(bank, at, y, glyph, size == TextSize::Large ? 2 : 1, colour & 3, -1);
    }
    left += cell.widthPixels;
  }
}

}  // namespace korvo::platform
