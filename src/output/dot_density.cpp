/*
 * Turns a value into a number of dots and scatters them inside an outline by trial and error.
 * placeDots takes the outline's extent once, draws random points within it and keeps those that
 * insideOutline accepts. Each kept dot goes to the screen and, when a sink is given, to the
 * plotter. The random generator belongs to the session, so every candidate, kept or not, moves the
 * sequence on for later calls.
 */
#include "output/dot_density.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "map/segment_drawing.h"
#include "shell/screens.h"

namespace korvo::output {

namespace {

constexpr float kVerticalSlope = 100000.0f;
constexpr int kLargestCount = 1 << 20;

struct Extent {
  // The limits start reversed so that the first row counted, with coordinates within -1000..1000,
  // replaces all four.
  float minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
};

// Over the second points of the rows, as the hatching takes its extent at
// angle 0; a row starting left of the screen (a suppressed one) does not
// count, unless every row is to count (a legend box).
Extent extentOf(const map::SegmentTable& table, bool everyRowCounts) {
  Extent e;
  for (int i = 0; i < table.rowCount; ++i) {
    const map::SegmentRow& row = table.rows[static_cast<std::size_t>(i)];
    if (row.x1 < 0 && !everyRowCounts) continue;
    e.minX = std::min(e.minX, row.x2);
    e.maxX = std::max(e.maxX, row.x2);
    e.minY = std::min(e.minY, row.y2);
    e.maxY = std::max(e.maxY, row.y2);
  }
  return e;
}

void drawDot(Session& session, float x, float y, const DotOptions& options) {
  const map::ScreenPen pen = map::screenPen(session, options.colour);
  if (!pen.draws) return;
  const int cx = map::roundPixel(x), cy = map::roundPixel(y);
  // Sizes below half a pixel round to 0 and become a single pixel: 0.4 gives a pixel, 0.6 a circle
  // of radius 1.
  const int radius = static_cast<int>(std::lround(options.dotSizePx));
  auto& display = session.machine.display;
  const auto draw = [&](int pixel) {
    if (radius == 0) platform::setPixel(display, cx, cy, pixel);
    else platform::drawCircle(display, cx, cy, radius, pixel);
  };
  const bool sixteenColours = shell::secondBankPresent(session);
  shell::inEveryBank(session, [&](bool bankA) { draw(map::pixelInBank(pen, sixteenColours, bankA)); });
}

}  // namespace

int dotCount(float value, float dotValue) {
  if (dotValue == 0 || !std::isfinite(value)) return 0;
  const float dots = std::fabs(value / dotValue);
  // Written as a negation so that an infinite or NaN quotient also takes the cap, before lround
  // has to fit it into an int.
  if (!(dots < static_cast<float>(kLargestCount))) return kLargestCount;
  return static_cast<int>(std::lround(dots));
}

// Each row below y in value flips the answer. In a square from (0, 0) to (10, 10), the point (5,
// 5) passes one row and is inside; (5, 12) passes two and is outside.
bool insideOutline(const map::SegmentTable& table, float x, float y) {
  bool inside = false;
  for (int i = 0; i < table.rowCount; ++i) {
    const map::SegmentRow& row = table.rows[static_cast<std::size_t>(i)];
    if (map::isSuppressed(row)) continue;
    const float xa = std::min(row.x1, row.x2), xb = std::max(row.x1, row.x2);
    if (!(xa < x && x < xb)) continue;
    const float m = row.x1 == row.x2 ? kVerticalSlope : (row.y1 - row.y2) / (row.x1 - row.x2);
    const float b = row.y1 - m * row.x1;
    if (m * x + b < y) inside = !inside;
  }
  return inside;
}

int placeDots(Session& session, const map::SegmentTable& table, int count, const DotOptions& options) {
  if (options.colour == 0 || table.rowCount <= 2 || count <= 0) return 0;
  const Extent e = extentOf(table, options.everyRowCounts);
  platform::Random& random = session.machine.random;
  int placed = 0;
  for (int dot = 0; dot < count; ++dot) {
    bool found = false;
    for (int tries = 0; tries < kDotTriesPerDot && !found; ++tries) {
      const float x = e.minX + random.next() * (e.maxX - e.minX);
      const float y = e.minY + random.next() * (e.maxY - e.minY);
      if (!insideOutline(table, x, y)) continue;
      drawDot(session, x, y, options);
      // The plotter gets the unrounded position and size, also when the screen pen draws nothing.
      if (options.plotSink != nullptr) map::plotDot(*options.plotSink, {x, y, options.dotSizePx, options.colour});
      ++placed;
      found = true;
    }
    // A dot that finds no room in all its tries: the region has none for the others either.
    if (!found) break;
  }
  return placed;
}

}  // namespace korvo::output
