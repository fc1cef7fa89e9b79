// The kit's polygon fill: scan lines through pixel centres, even-odd rule.
//
// Row y is filled where the horizontal line through the pixel centres
// (y + 0.5) lies inside the polygon: the crossings with the edges are sorted
// and taken in pairs, and pixel x is painted when its centre x + 0.5 lies in
// [left crossing, right crossing). A polygon given by the corners of a pixel
// rectangle (10,10)-(20,20) thus paints columns and rows 10 to 19.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display_layout.h"
#include "platform/graphics_kit.h"

namespace korvo::platform {

namespace {

constexpr int kTiledPattern = 10;
constexpr int kMaxTileCells = 100;
constexpr int kTileHeader = 2;  // width and height precede the cells

struct Point {
  double x;
  double y;
};

// World coordinates to screen pixels. The program's window (0, 200, 320, 0)
// is the identity; an unset or flat window is taken as the identity too.
Point toScreen(const GraphicsKit& kit, double x, double y) {
  const double left = kit.window[0];
  const double bottom = kit.window[1];
  const double right = kit.window[2];
  const double top = kit.window[3];
  if (right == left || bottom == top) return {x, y};
  return {(x - left) * kScreenWidth / (right - left), (y - top) * kScreenHeight / (bottom - top)};
}

// The tile's colour at screen pixel (x, y); the tile is laid from the origin.
struct Tile {
  int width = 0;
  int height = 0;
  const std::array<std::int16_t, 100>* words = nullptr;
  int colourAt(int x, int y) const {
    const int cell = kTileHeader + (y % height) * width + (x % width);
    return cell < static_cast<int>(words->size()) ? (*words)[cell] : 0;
  }
};

bool tileUsable(const GraphicsKit& kit) {
  const int width = kit.pattern10[0];
  const int height = kit.pattern10[1];
  return width > 0 && height > 0 && width * height <= kMaxTileCells;
}

std::vector<double> crossings(const std::vector<Point>& polygon, double scanY) {
  std::vector<double> xs;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % polygon.size()];
    if ((a.y <= scanY) == (b.y <= scanY)) continue;  // also skips horizontal edges
    xs.push_back(a.x + (scanY - a.y) * (b.x - a.x) / (b.y - a.y));
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// First pixel whose centre is at or right of x, kept within [-1, width].
int firstPixelFrom(double x) {
  return static_cast<int>(std::clamp(std::ceil(x - 0.5), -1.0, static_cast<double>(kScreenWidth)));
}

template <typename PaintRow>
void scanPolygon(const std::vector<Point>& polygon, PaintRow paintRow) {
  double top = polygon[0].y;
  double bottom = polygon[0].y;
  for (const Point& p : polygon) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int firstRow = static_cast<int>(std::clamp(std::ceil(top - 0.5), 0.0, static_cast<double>(kScreenHeight)));
  const int endRow = static_cast<int>(std::clamp(std::ceil(bottom - 0.5), 0.0, static_cast<double>(kScreenHeight)));
  for (int y = firstRow; y < endRow; ++y) {
    const auto xs = crossings(polygon, y + 0.5);
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      const int from = std::max(firstPixelFrom(xs[i]), 0);
      const int to = std::min(firstPixelFrom(xs[i + 1]), kScreenWidth);
      if (from < to) paintRow(from, to, y);
    }
  }
}

}  // namespace

void halo_fill_polygon(GraphicsKit& kit, Display& display, std::span<const float> xs, std::span<const float> ys,
                       int pointCount, int colour) {
  const std::size_t count = std::min({static_cast<std::size_t>(std::max(pointCount, 0)), xs.size(), ys.size()});
  if (count < 3) return;
  std::vector<Point> polygon;
  polygon.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return;
    polygon.push_back(toScreen(kit, xs[i], ys[i]));
  }
  const auto bank = cpuMemory(display);
  if (kit.selectedPattern != kTiledPattern) {
    scanPolygon(polygon, [&](int from, int to, int y) {
      for (int x = from; x < to; ++x) detail::writePixel(bank, x, y, colour);
    });
    return;
  }
  if (!tileUsable(kit)) return;
  const Tile tile{kit.pattern10[0], kit.pattern10[1], &kit.pattern10};
  scanPolygon(polygon, [&](int from, int to, int y) {
    for (int x = from; x < to; ++x) detail::writePixel(bank, x, y, tile.colourAt(x, y));
  });
}

}  // namespace korvo::platform
