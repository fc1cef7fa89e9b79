#pragma once
// Labels of the map regions: their texts, their sizes and where they stand.
//
// Label sizes (index 0 small, 1 medium, 2 large) with their character cell,
// the character height used for placement and the width of n characters:
//   small   4 wide, rows 5 apart   height 3    4n - 1
//   medium  8 x 8                  height 7    8n - 1
//   large  16 x 16                 height 15  16n - 1
//
// A label's box is centred on its label point: left = x - W / 2,
// right = left + W, top = y - H / 2, bottom = top + H (integer division). The
// box must stay within columns 1 to 318 and rows 1 to 198; a box reaching
// past an edge is shifted back inside, and its label point with it, so that a
// later labelling finds the label where it was drawn.
#include <span>
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "map/map_state.h"
#include "platform/display.h"

namespace korvo::map {

struct LabelMetrics {
  int cellWidthPx;
  int rowStepPx;
  int heightPx;  // the character height used for placement
};
inline constexpr LabelMetrics kLabelMetrics[3] = {{4, 5, 3}, {8, 8, 7}, {16, 16, 15}};

// The metrics of a size index, clamped to 0..2.
const LabelMetrics& labelMetrics(int sizeIndex);
platform::TextSize labelTextSize(int sizeIndex);
int labelWidth(int sizeIndex, int characters);

struct LabelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  LabelPoint point;  // the label point, moved with the box when it was shifted
};
inline constexpr int kLabelFirstColumn = 1, kLabelLastColumn = 318;
inline constexpr int kLabelFirstRow = 1, kLabelLastRow = 198;

// The box of a label of `characters` characters at `point`, shifted inside.
LabelBox placeLabel(LabelPoint point, int characters, int sizeIndex);

// What a region's label says.
enum class LabelKind { Names = 0, Data = 1 };

// The text without its trailing, then its leading blanks.
std::string trimmedLabel(std::string_view text);
// The label of a region: its name, or its value as the legend writes it
// (values[global]; a region past the span has no value and gets no label).
std::string regionLabel(LabelKind kind, std::string_view name, std::span<const float> values, int global,
                        common::NumberStyle style);

}  // namespace korvo::map
