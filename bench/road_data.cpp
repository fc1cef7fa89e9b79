// Writes the two maps of the whole-road benchmark into a directory, the same
// bytes on every run:
//   largest    the largest map the store allows: a list of 100 ASCII map files
//              of 50 outlines of 60 points each (5000 regions, 3000 points and
//              6000 slots per file), with a format and a data file;
//   realistic  a county map: a list of 58 ASCII map files with 3231 regions
//              of irregular outlines (about 1.6 MB of text), with a format and
//              a data file.
// Usage: korvo_road_data DIR
// Each map goes into its own subdirectory (DIR/largest, DIR/realistic) with
// the list ROAD.MAL, the format ROAD.Fmt and the data ROAD.Dat.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "generated_numbers.h"

namespace {

namespace fs = std::filesystem;

using korvo_bench_data::fixed;
using korvo_bench_data::Random;

struct RegionRecord {
  std::string name;
  double area = 0;
};

// One outline of `points` points around a centre (the closing point repeats
// the first, as map files write it).
void writeOutline(std::ostream& out, const std::string& name, double cx, double cy, double rx, double ry, int points,
                  Random* jitter, int places) {
  out << '"' << name << "\"," << points + 1 << "\r\n";
  std::string first;
  for (int p = 0; p < points; ++p) {
    const double t = 2 * M_PI * p / points;
    const double scale = jitter ? 0.75 + 0.25 * jitter->unit() : 1.0;
    const std::string line = fixed(cx + rx * scale * std::cos(t), places) + "," +
                             fixed(cy + ry * scale * std::sin(t), places) + "\r\n";
    if (p == 0) first = line;
    out << line;
  }
  out << first;
}

void writeList(const fs::path& dir, const std::vector<std::string>& files) {
  std::ofstream list(dir / "ROAD.MAL", std::ios::binary);
  for (const auto& name : files) list << name << "\r\n";
}

// The format names a text field (checked against the region names) and three
// numeric fields; the data file has one record per region in map order.
void writeVariables(const fs::path& dir, const std::vector<RegionRecord>& regions, Random& random) {
  std::ofstream(dir / "ROAD.Fmt", std::ios::binary) << "\"NAME$\",\"POPULATION\",\"AREA\",\"INCOME\"\r\n";
  std::ofstream data(dir / "ROAD.Dat", std::ios::binary);
  for (const auto& region : regions) {
    const int population = random.between(800, 2000000);
    data << '"' << region.name << "\"," << population << "," << fixed(region.area, 2) << ","
         << fixed(9000 + 40000 * random.unit(), 1) << "\r\n";
  }
}

void writeLargest(const fs::path& dir) {
  constexpr int kFiles = 100, kRegions = 50, kPoints = 60;
  std::vector<std::string> files;
  std::vector<RegionRecord> regions;
  for (int f = 0; f < kFiles; ++f) {
    const std::string name = "L" + std::to_string(f) + ".MAA";
    files.push_back(name);
    std::ofstream out(dir / name, std::ios::binary);
    const double tileX = 10.0 * (f % 10), tileY = 10.0 * (f / 10);
    for (int k = 0; k < kRegions; ++k) {
      const std::string regionName = "R" + std::to_string(f) + "-" + std::to_string(k);
      writeOutline(out, regionName, tileX + 0.5 + (k % 10), tileY + 1 + 2 * (k / 10), 0.45, 0.9, kPoints, nullptr,
                   6);
      regions.push_back({regionName, M_PI * 0.45 * 0.9 * 3000});
    }
  }
  writeList(dir, files);
  Random random{13};
  writeVariables(dir, regions, random);
}

// The counties of each state: 30 to 81 drawn for each, then what each has
// above 30 scaled so that the states hold kTotalRegions together (the
// remainder of the scaling one more each for the first states).
std::vector<int> countiesPerState(int states, int totalRegions, Random& random) {
  constexpr int kFewest = 30;
  std::vector<int> perFile(static_cast<std::size_t>(states));
  long drawnAbove = 0;
  for (int& count : perFile) {
    count = random.between(kFewest, 81);
    drawnAbove += count - kFewest;
  }
  const long wantedAbove = totalRegions - static_cast<long>(kFewest) * states;
  long given = 0;
  for (int& count : perFile) {
    count = kFewest + static_cast<int>((count - kFewest) * wantedAbove / drawnAbove);
    given += count;
  }
  for (std::size_t f = 0; given < totalRegions; ++f, ++given) ++perFile[f];
  return perFile;
}

// 58 "states" on a grid over a continent of 58 by 24 degrees, each cut into
// 30 to about 80 counties of 8 to 37 jittered points; 3231 counties in all.
void writeRealistic(const fs::path& dir) {
  constexpr int kFiles = 58, kTotalRegions = 3231;
  Random random{1991};
  const std::vector<int> perFile = countiesPerState(kFiles, kTotalRegions, random);
  std::vector<std::string> files;
  std::vector<RegionRecord> regions;
  for (int f = 0; f < kFiles; ++f) {
    const std::string name = "ST" + std::to_string(f) + ".MAA";
    files.push_back(name);
    std::ofstream out(dir / name, std::ios::binary);
    const double west = -125.0 + 58.0 / 10 * (f % 10), north = 49.0 - 24.0 / 6 * (f / 10);
    const int count = perFile[static_cast<std::size_t>(f)];
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * 1.5)));
    const int rows = (count + columns - 1) / columns;
    const double cellX = 5.8 / columns, cellY = 4.0 / rows;
    int slots = 0;
    for (int k = 0; k < count; ++k) {
      const std::string regionName = "County " + std::to_string(regions.size() + 1);
      // Keep every file within the store's 6001 slots.
      const int left = count - k - 1;
      const int points = std::min(random.between(8, 37), (6000 - slots) / 2 - 8 * left);
      slots += 2 * points;
      const double cx = west + cellX * (k % columns + 0.5), cy = north - cellY * (k / columns + 0.5);
      writeOutline(out, regionName, cx, cy, cellX * 0.48, cellY * 0.48, points, &random, 5);
      regions.push_back({regionName, cellX * cellY * 3000});
    }
  }
  writeList(dir, files);
  writeVariables(dir, regions, random);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: korvo_road_data DIR\n";
    return 2;
  }
  const fs::path root = argv[1];
  for (const char* name : {"largest", "realistic"}) {
    fs::remove_all(root / name);
    fs::create_directories(root / name);
  }
  writeLargest(root / "largest");
  writeRealistic(root / "realistic");
  return 0;
}
