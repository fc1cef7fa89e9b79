#include "map/segment_drawing.h"

#include <cstddef>

#include "platform/display.h"
#include "shell/screens.h"

namespace korvo::map {
namespace {

constexpr int kPixelMask = 3;  // a pixel value is two bits

int tableEntry(const Session& session, int tableOffset, int colourNumber) {
  return shell::layoutWord(session, tableOffset + 2 * colourNumber) & kPixelMask;
}


// The last pixel a line ended on, so that the many one-pixel segments of a
// tiny region are not drawn again on the pixel just drawn.
struct LastEnd {
  int x = -1, y = -1, value = -1;
};

void drawRowsInBank(platform::Display& display, const SegmentTable& table, const ScreenPen& outline,
                    const ScreenPen& second, int ScreenPen::*pixelOfBank) {
  LastEnd last;
  for (int i = 0; i < table.rowCount; ++i) {
    const SegmentRow& row = table.rows[static_cast<std::size_t>(i)];
    const ScreenPen& pen = isBorderRow(table, i) ? second : outline;
    if (!pen.draws || isSuppressed(row)) continue;
    const int x1 = roundPixel(row.x1), y1 = roundPixel(row.y1), x2 = roundPixel(row.x2), y2 = roundPixel(row.y2);
    const int value = pen.*pixelOfBank;
    const bool onLastPixel = x1 == x2 && y1 == y2 && x2 == last.x && y2 == last.y && value == last.value;
    if (!onLastPixel) platform::drawLine(display, x1, y1, x2, y2, value);
    last = {x2, y2, value};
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
  shell::inEveryBank(session, [&](bool bankA) {
    const auto pixel = !sixteenColours ? &ScreenPen::pixel : bankA ? &ScreenPen::pixelBankA : &ScreenPen::pixelBankB;
    drawRowsInBank(display, table, outline, second, pixel);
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
