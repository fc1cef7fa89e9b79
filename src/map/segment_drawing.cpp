#include "map/segment_drawing.h"

#include <array>
#include <cstddef>
#include <span>

#include "platform/display.h"
#include "shell/screens.h"

namespace korvo::map {
namespace {

constexpr int kPixelMask = 3;  // a pixel value is two bits

int tableEntry(const Session& session, int tableOffset, int colourNumber) {
  return shell::layoutWord(session, tableOffset + 2 * colourNumber) & kPixelMask;
}


// A row to draw, rounded to whole pixels once for every bank it is drawn in.
struct PixelRow {
  int x1, y1, x2, y2;
  bool border;  // drawn with the second colour's pen
};

// The last pixel a line ended on, so that the many one-pixel segments of a
// tiny region are not drawn again on the pixel just drawn.
struct LastEnd {
  int x = -1, y = -1, value = -1;
};

// The rows that draw (not suppressed, their pen not colour 0), in table order.
int pixelRows(const SegmentTable& table, const ScreenPen& outline, const ScreenPen& second,
              std::array<PixelRow, kSegmentTableRows>& rows) {
  int count = 0;
  for (int i = 0; i < table.rowCount; ++i) {
    const SegmentRow& row = table.rows[static_cast<std::size_t>(i)];
    const bool border = isBorderRow(table, i);
    if (!(border ? second : outline).draws || isSuppressed(row)) continue;
    rows[static_cast<std::size_t>(count++)] = {roundPixel(row.x1), roundPixel(row.y1), roundPixel(row.x2),
                                               roundPixel(row.y2), border};
  }
  return count;
}

void drawRowsInBank(platform::Display& display, std::span<const PixelRow> rows, const ScreenPen& outline,
                    const ScreenPen& second, int ScreenPen::*pixelOfBank) {
  LastEnd last;
  const int outlineValue = outline.*pixelOfBank, secondValue = second.*pixelOfBank;
  for (const PixelRow& row : rows) {
    const int value = row.border ? secondValue : outlineValue;
    const bool onLastPixel =
        row.x1 == row.x2 && row.y1 == row.y2 && row.x2 == last.x && row.y2 == last.y && value == last.value;
    if (!onLastPixel) platform::drawLine(display, row.x1, row.y1, row.x2, row.y2, value);
    last = {row.x2, row.y2, value};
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
  std::array<PixelRow, kSegmentTableRows> rows;  // this table's rows to draw, at the front (left uninitialised)
  const std::size_t count = static_cast<std::size_t>(pixelRows(table, outline, second, rows));
  const std::span<const PixelRow> drawn(rows.data(), count);
  const bool sixteenColours = shell::secondBankPresent(session);
  shell::inEveryBank(session, [&](bool bankA) {
    const auto pixel = !sixteenColours ? &ScreenPen::pixel : bankA ? &ScreenPen::pixelBankA : &ScreenPen::pixelBankB;
    drawRowsInBank(display, drawn, outline, second, pixel);
  });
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
