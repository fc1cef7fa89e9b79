/*
 * Writes a string on the map screen by blanking the rectangle its characters will fill and drawing
 * the glyphs over it, once for each bank that shell::inEveryBank reaches.
 */
#include "map/map_text.h"

#include "map/labels.h"
#include "shell/screens.h"

namespace korvo::map {

namespace {

constexpr int kTextPixel = 3;

void drawInReachedBank(platform::Display& display, int x, int y, std::string_view text, int sizeIndex) {
  const platform::TextSize size = labelTextSize(sizeIndex);
  const platform::TextCellExtent cell = platform::textCellExtent(size);
  const int width = cell.widthPixels * static_cast<int>(text.size());
  // Empty text has width 0 and would put the right edge at x - 1, left of x, so no box is drawn.
  if (width > 0) platform::drawBox(display, x, y, x + width - 1, y + cell.heightPixels - 1, 0, true);
  platform::drawGraphicsText(display, x, y, text, size, kTextPixel);
}

}  // namespace

void drawMapText(Session& session, int x, int y, std::string_view text, int sizeIndex) {
  platform::Display& display = session.machine.display;
  shell::inEveryBank(session, [&](bool) { drawInReachedBank(display, x, y, text, sizeIndex); });
}

}  // namespace korvo::map
