// Writes the layer of the import benchmark (bench/import), the same bytes on
// every run: 3231 counties in 58 states, as a GeoJSON feature collection in
// NAD83 longitude and latitude (so that the import turns them into WGS 84 as
// it does a census layer). Each county is an irregular outline of 20 to 60
// points with six decimals, with the fields NAME, STATE, POP and INCOME.
// Usage: korvo_import_data FILE.geojson
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "generated_numbers.h"

namespace {

using korvo_bench_data::fixed;
using korvo_bench_data::Random;

constexpr int kStates = 58;
constexpr int kCounties = 3231;

void writeCounty(std::ostream& out, int number, int state, double cx, double cy, double rx, double ry, Random& random) {
  const int points = random.between(20, 60);
  out << (number ? ",\n" : "") << R"({"type":"Feature","properties":{"NAME":"County )" << number + 1
      << R"(","STATE":"State )" << state + 1 << R"(","POP":)" << random.between(800, 2000000)
      << R"(,"INCOME":)" << fixed(9000 + 40000 * random.unit(), 1)
      << R"(},"geometry":{"type":"Polygon","coordinates":[[)";
  std::string first;
  for (int p = 0; p < points; ++p) {
    const double t = 2 * M_PI * p / points;
    const double scale = 0.75 + 0.25 * random.unit();
    const std::string point = "[" + fixed(cx + rx * scale * std::cos(t), 6) + "," +
                              fixed(cy + ry * scale * std::sin(t), 6) + "]";
    if (p == 0) first = point;
    out << point << ",";
  }
  out << first << "]]}}";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: korvo_import_data FILE.geojson\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << R"({"type":"FeatureCollection","crs":{"type":"name","properties":{"name":"EPSG:4269"}},"features":[)"
      << "\n";
  Random random{2020};
  const int perState = kCounties / kStates;
  int number = 0;
  for (int state = 0; state < kStates; ++state) {
    const int count = perState + (state < kCounties % kStates ? 1 : 0);
    const double west = -125.0 + 5.8 * (state % 10), north = 49.0 - 4.0 * (state / 10);
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * 1.5)));
    const int rows = (count + columns - 1) / columns;
    const double cellX = 5.8 / columns, cellY = 4.0 / rows;
    for (int k = 0; k < count; ++k, ++number) {
      writeCounty(out, number, state, west + cellX * (k % columns + 0.5), north - cellY * (k / columns + 0.5),
                  cellX * 0.48, cellY * 0.48, random);
    }
  }
  out << "\n]}\n";
  return out ? 0 : 1;
}
