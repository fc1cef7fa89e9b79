/*
 * Gathers the settings, has them turned into a list of wipes, texts, lines and boxes, and draws
 * that list in that order, so the wiped background never covers what is drawn later. Each box gets
 * its outline before its fill. The single-box entry point needs no layout and can draw any pattern
 * in any rectangle.
 */
#include "output/legend.h"

#include "map/map_text.h"
#include "map/segment_drawing.h"
#include "output/dot_density.h"
#include "output/hatch_fill.h"
#include "shell/cursor.h"
#include "shell/screens.h"

namespace korvo::output {

namespace {

constexpr int kLegendBoxDots = 10;
constexpr int kLineColour = 15;  // pixel value 3 on either card: the colour of the legend's texts

map::SegmentTable boxRows(const LegendBox& box) {
  return map::rectangleOutline(static_cast<float>(box.x1), static_cast<float>(box.y1), static_cast<float>(box.x2),
                               static_cast<float>(box.y2));
}

// The box goes straight to the display, so it is repeated for each bank; colour 0 blanks the area.
void wipe(Session& session, const LegendWipe& w) {
  auto& display = session.machine.display;
  shell::inEveryBank(session, [&](bool) { platform::drawBox(display, w.x1, w.y1, w.x2, w.y2, 0, true); });
}

// The outline's segments also serve as the area to fill. A family of colour 0 leaves the box with
// its outline alone.
void fillWith(Session& session, const LegendBox& box, const HatchFamily& family, int boundaryColour, bool dots) {
  map::SegmentTable table = boxRows(box);
  map::drawSegments(session, table, boundaryColour, boundaryColour);
  if (family.colour == 0) return;
  if (dots) {
    placeDots(session, table, kLegendBoxDots, {family.colour, session.output.shade.dotSize, nullptr});
    return;
  }
  HatchFillOptions options;
  options.everyRowCounts = true;
  hatchFill(session, table, family, options);
}

}  // namespace

void drawLegendBox(Session& session, const LegendBox& box, int boundaryColour, bool dots) {
  const HatchPattern pattern = decodePattern(session.output.patternTable, box.pattern);
  fillWith(session, box, pattern.family1, boundaryColour, dots);
  // The dot method uses the colour of family 1 only, so a second family is drawn for hatching
  // alone.
  if (!dots) fillWith(session, box, pattern.family2, boundaryColour, false);
}

void drawLegendAndTitles(Session& session) {
  // Showing the map screen is needed only from another mode; if it is already up, its cursor is
  // hidden while the drawing goes on.
  if (session.shell.screen.screenMode != shell::ScreenMode::MapScreen) {
    shell::showMapScreen(session);
  } else {
    shell::hideMapCursor(session);
  }
  const LegendInputs inputs = legendInputs(session);
  const LegendLayout layout = layoutLegend(inputs);
  for (const LegendWipe& w : layout.wipes) wipe(session, w);
  for (const LegendText& t : layout.texts) map::drawMapText(session, t.x, t.y, t.text, t.sizeIndex);
  for (const LegendLine& l : layout.lines) {
    map::drawColourLine(session, static_cast<float>(l.x1), static_cast<float>(l.y1), static_cast<float>(l.x2),
                        static_cast<float>(l.y2), kLineColour);
  }
  for (const LegendBox& box : layout.boxes) drawLegendBox(session, box, inputs.boundaryColour, inputs.dots);
  shell::resetMapCursor(session);
}

}  // namespace korvo::output
