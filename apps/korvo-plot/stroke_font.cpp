/*
 * Turns a label into filled boxes in plotter units: each byte of its text picks an 8 x 8 glyph,
 * whose rows are cut into runs of set dots.
 */
#include "stroke_font.h"

namespace korvo::plotfile {

namespace {
constexpr int kGlyphSize = 8;
constexpr float kCellWidths = 1.5f;
}  // namespace

void labelBoxes(const PlotLabel& label, const platform::Fonts& fonts, std::vector<UnitBox>& boxes) {
  const float dotWidth = label.charWidthUnits / kGlyphSize, dotHeight = label.charHeightUnits / kGlyphSize;
  float x = label.at.x;
  for (const char c : label.text) {
    const auto& glyph = fonts.glyph8x8[static_cast<unsigned char>(c)];
    for (int row = 0; row < kGlyphSize; ++row) {
      const unsigned bits = glyph[static_cast<std::size_t>(row)];
      // Glyph row 0 is the top one but Y runs upwards, so row 0 lies seven dots above the pen's
      // line and row 7 on it.
      const float bottom = label.at.y + dotHeight * static_cast<float>(kGlyphSize - 1 - row);
      int column = 0;
      while (column < kGlyphSize) {
        if (!(bits & (0x80u >> column))) {
          ++column;
          continue;
        }
        // The highest bit is the leftmost dot: a row of 0x3C becomes one box from column 2 up to
        // column 6.
        const int first = column;
        while (column < kGlyphSize && (bits & (0x80u >> column))) ++column;
        boxes.push_back({x + dotWidth * static_cast<float>(first), bottom, x + dotWidth * static_cast<float>(column),
                         bottom + dotHeight});
      }
    }
    x += label.charWidthUnits * kCellWidths;
  }
}

}  // namespace korvo::plotfile
