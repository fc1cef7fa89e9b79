#include "map/segment_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/display.h"
#include "shell/screens.h"

namespace korvo::map {
namespace {

constexpr int kPixelMask = 3;  // a pixel value is two bits

int tableEntry(const Session& session, int tableOffset, int colourNumber) {
  return shell::layoutWord(session, tableOffset + 2 * colourNumber) & kPixelMask;
}

// The points that roundPixel takes to pixel (x, y): [x - 1/2, x + 1/2) x
// [y - 1/2, y + 1/2), bounds that are exact floats. That holds for pixels 1 to
// 32766 on each axis only (at 0 and below the halves round away from zero, the
// other way, and past 32766 the clamp takes over): there the cell is left
// empty, so that such points are rounded after all.
struct PixelCell {
  float left = 1, right = 0, top = 1, bottom = 0;
  bool holds(float column, float row) const { return left <= column && column < right && top <= row && row < bottom; }
};

PixelCell cellOf(int x, int y) {
  constexpr int kFirst = 1, kLast = 32766;
  PixelCell cell;
  if (x >= kFirst && x <= kLast) {
    cell.left = static_cast<float>(x) - 0.5f;
    cell.right = static_cast<float>(x) + 0.5f;
  }
  if (y >= kFirst && y <= kLast) {
    cell.top = static_cast<float>(y) - 0.5f;
    cell.bottom = static_cast<float>(y) + 0.5f;
  }
  return cell;
}

// The end of the last row drawn, in the table and in whole pixels, with its
// pixel value: a row that starts where it ended takes its rounded end instead
// of rounding the same point again, and a row that goes on from that pixel in
// the same value leaves it alone. Most rows of a small region stay on one
// pixel: a row going on from the last end whose end lies in the same pixel's
// cell draws nothing and needs no rounding.
struct LastEnd {
  float column = std::nanf(""), row = std::nanf("");  // equal to no coordinate
  int x = -1, y = -1, value = -1;
  PixelCell cell;  // of (x, y)
};

// Draws rows [from, to) of the table in one pixel value, passing over the
// suppressed ones; returns the end of the last row drawn.
LastEnd drawRowRange(std::span<std::uint8_t, platform::kBankBytes> bank, const SegmentTable& table, int from, int to,
                     int value, LastEnd last) {
  for (int i = from; i < to; ++i) {
    const SegmentRow& row = table.rows[static_cast<std::size_t>(i)];
    const bool fromLastEnd = row.x1 == last.column && row.y1 == last.row;
    // A suppressed row never takes this way: its end (-100) lies in no cell.
    if (value == last.value && last.cell.holds(row.x2, row.y2) && fromLastEnd) {
      last.column = row.x2;
      last.row = row.y2;
      continue;
    }
    if (isSuppressed(row)) continue;
    const int x1 = fromLastEnd ? last.x : roundPixel(row.x1);
    const int y1 = fromLastEnd ? last.y : roundPixel(row.y1);
    const int x2 = roundPixel(row.x2), y2 = roundPixel(row.y2);
    // The last end's pixel holds the last value: no other line is drawn in between.
    const bool goesOn = x1 == last.x && y1 == last.y && value == last.value;
    if (!goesOn) {
      platform::drawLine(bank, x1, y1, x2, y2, value);
    } else if (x2 != x1 || y2 != y1) {
      platform::extendLine(bank, x1, y1, x2, y2, value);
    }
    last = {row.x2, row.y2, x2, y2, value, x2 == last.x && y2 == last.y ? last.cell : cellOf(x2, y2)};
  }
  return last;
}

// The table's rows in one bank: region rows in the outline's pixel value,
// border rows in the second colour's, each only when its pen draws.
void drawRowsInBank(platform::Display& display, const SegmentTable& table, const ScreenPen& outline,
                    const ScreenPen& second, bool sixteenColours, bool bankA) {
  const auto bank = platform::cpuMemory(display);
  const int regionRows = std::clamp(table.regionRowCount, 0, std::max(table.rowCount, 0));
  LastEnd last;
  if (outline.draws) last = drawRowRange(bank, table, 0, regionRows, pixelInBank(outline, sixteenColours, bankA), last);
  if (second.draws) {
    drawRowRange(bank, table, regionRows, table.rowCount, pixelInBank(second, sixteenColours, bankA), last);
  }
}

}  // namespace

ScreenPen screenPen(const Session& session, int colourNumber) {
  ScreenPen pen;
  if (colourNumber <= 0 || colourNumber >= kColourNumbers) return pen;
  pen.draws = true;
  pen.pixel = tableEntry(session, shell::layout::kScreenColours, colourNumber);
  pen.pixelBankB = tableEntry(session, shell::layout::kPlaneBColours, colourNumber);
  pen.pixelBankA = tableEntry(session, shell::layout::kPlaneAColours, colourNumber);
  return pen;
}

void drawSegments(Session& session, const SegmentTable& table, int outlineColour, int secondColour) {
  const ScreenPen outline = screenPen(session, outlineColour);
  const ScreenPen second = screenPen(session, secondColour);
  if (!outline.draws && !second.draws) return;
  platform::Display& display = session.machine.display;
  const bool sixteenColours = shell::secondBankPresent(session);
  shell::inEveryBank(session,
                     [&](bool bankA) { drawRowsInBank(display, table, outline, second, sixteenColours, bankA); });
}

void drawColourLine(Session& session, float x1, float y1, float x2, float y2, int colourNumber) {
  const ScreenPen pen = screenPen(session, colourNumber);
  if (!pen.draws) return;
  platform::Display& display = session.machine.display;
  const int ax = roundPixel(x1), ay = roundPixel(y1), bx = roundPixel(x2), by = roundPixel(y2);
  const bool sixteenColours = shell::secondBankPresent(session);
  shell::inEveryBank(session, [&](bool bankA) {
    platform::drawLine(display, ax, ay, bx, by, pixelInBank(pen, sixteenColours, bankA));
  });
}

}  // namespace korvo::map
