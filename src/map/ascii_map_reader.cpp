#include "map/ascii_map_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "common/angles.h"
#include "common/io_error.h"
#include "map/map_names.h"

namespace korvo::map {

namespace {

constexpr float kMilesToDegreesLatitude = 0.0145057f;
constexpr float kMilesToDegreesLongitude = 0.0144569f;
constexpr float kBoxBottomMargin = 0.000001f;
// The points of an outline or line are read this many at a time.
constexpr int kRunPoints = 256;
using PointRun = std::array<float, 2 * kRunPoints>;

// Closes the map file however the reading ends.
struct OpenMapFile {
  OpenMapFile(platform::FileSystem& filesIn, std::string_view name) : files(filesIn) {
    files.open(kMapFileNumber, name, platform::FileMode::Input);
  }
  ~OpenMapFile() { files.close(kMapFileNumber); }
  OpenMapFile(const OpenMapFile&) = delete;
  OpenMapFile& operator=(const OpenMapFile&) = delete;
  platform::FileSystem& files;
};

struct Reading {
  platform::FileSystem& files;
  RegionStore& store;
  int slot = 0;
  bool boxStarted = false;

  float number() { return files.readNumber(kMapFileNumber); }

  void grow(float x, float y) {
    if (!boxStarted) {
      store.xmin = store.xmax = x;
      store.ymin = store.ymax = y;
      boxStarted = true;
      return;
    }
    store.xmin = std::min(store.xmin, x);
    store.xmax = std::max(store.xmax, x);
    store.ymin = std::min(store.ymin, y);
    store.ymax = std::max(store.ymax, y);
  }

  // Makes room for a region's slots; a file that needs more fails.
  void reserve(int slots) {
    if (slot + slots > kCoordinateSlots) throw common::IoError(common::kInputPastEnd);
  }

  void storePoint(float x, float internalY) {
    store.slots[static_cast<std::size_t>(slot++)] = x;
    store.slots[static_cast<std::size_t>(slot++)] = internalY;
    grow(x, internalY);
  }

  // Reads `points` points (x and y of the file) and stores the first `kept`
  // of them, the others read and dropped: read in runs, but stored in the
  // order and with the box as point by point, also when a number fails (a
  // point whose y fails is not stored).
  void readPoints(int points, int kept) {
    PointRun run;
    for (int done = 0; done < points;) {
      const int count = std::min(points - done, kRunPoints);
      std::size_t taken = 0;
      try {
        files.readNumbers(kMapFileNumber, std::span(run).first(2 * static_cast<std::size_t>(count)), taken);
      } catch (...) {
        storeRun(run, static_cast<int>(taken / 2), done, kept);
        throw;
      }
      storeRun(run, count, done, kept);
      done += count;
    }
  }

  // The first `count` points of a run that begins at point `done`.
  void storeRun(const PointRun& run, int count, int done, int kept) {
    for (int i = 0; i < count && done + i < kept; ++i) {
      storePoint(run[2 * static_cast<std::size_t>(i)], -run[2 * static_cast<std::size_t>(i) + 1]);
    }
  }
};

// The count item, which must be a whole number of the old 16-bit range.
int readCount(Reading& reading) {
  const float value = reading.number();
  if (!(std::fabs(value) <= 32767.0f)) throw common::IoError(common::kInputPastEnd);
  return static_cast<int>(std::lround(value));
}

std::int16_t readCircle(Reading& reading, float x, float fileY) {
  float d1 = reading.number();
  float d2 = reading.number();
  if (d2 == 0) {
    const CircleSize size = milesToDegrees(d1, fileY);
    d1 = size.d1;
    d2 = size.d2;
  }
  reading.reserve(4);
  auto& slots = reading.store.slots;
  const std::size_t first = static_cast<std::size_t>(reading.slot);
  slots[first] = x;
  slots[first + 1] = -fileY;
  slots[first + 2] = d1;
  slots[first + 3] = d2;
  reading.slot += 4;
  reading.grow(x - d1, -fileY - d2);
  reading.grow(x + d1, -fileY + d2);
  return 0;
}

std::int16_t readOpenLine(Reading& reading, int points, float x, float fileY) {
  if (points > kMaxPointsPerRegion) throw common::IoError(common::kInputPastEnd);
  reading.reserve(2 * points);
  reading.storePoint(x, -fileY);
  reading.readPoints(points - 1, points - 1);
  return static_cast<std::int16_t>(-points);
}

// A closed outline of `count` points in the file: the first
// min(count, 1100) - 1 are kept, the others read and dropped.
std::int16_t readOutline(Reading& reading, int count, float x, float fileY) {
  const int kept = std::min(count, kMaxPointsPerRegion) - 1;
  reading.reserve(2 * kept);
  reading.storePoint(x, -fileY);
  reading.readPoints(count - 1, kept - 1);
  return static_cast<std::int16_t>(kept);
}

void readRegion(Reading& reading) {
  RegionStore& store = reading.store;
  if (store.regionCount >= kMaxRegionsPerFile) throw common::IoError(common::kInputPastEnd);
  Region& region = store.regions[static_cast<std::size_t>(store.regionCount)];
  padOrCutInto(region.name, reading.files.readItem(kMapFileNumber), kRegionNameWidth);
  region.firstSlot = static_cast<std::uint16_t>(reading.slot);
  const int count = readCount(reading);
  const float x = reading.number();
  const float fileY = reading.number();
  if (count == 0 || count == 2) {
    region.pointCount = readCircle(reading, x, fileY);
  } else if (count == 1) {
    reading.reserve(2);
    reading.storePoint(x, -fileY);
    region.pointCount = 1;
  } else if (count < 0) {
    region.pointCount = readOpenLine(reading, -count, x, fileY);
  } else {
    region.pointCount = readOutline(reading, count, x, fileY);
  }
  ++store.regionCount;
  store.regions[static_cast<std::size_t>(store.regionCount)].firstSlot = static_cast<std::uint16_t>(reading.slot);
  store.regions[static_cast<std::size_t>(store.regionCount)].pointCount = 0;
}

}  // namespace

CircleSize milesToDegrees(float radiusMiles, float latitudeDegrees) {
  return {radiusMiles / std::cos(latitudeDegrees * common::kDegreesToRadians) * kMilesToDegreesLongitude,
          radiusMiles * kMilesToDegreesLatitude};
}

void readAsciiMap(platform::FileSystem& files, std::string_view name, RegionStore& store) {
  store.loadedMapFile = -1;
  store.regionCount = 0;
  store.regions[0].firstSlot = 0;
  store.xmin = store.xmax = store.ymin = store.ymax = 0;
  OpenMapFile open(files, name);
  Reading reading{files, store};
  while (!files.atEnd(kMapFileNumber)) readRegion(reading);
  store.ymin -= (store.ymax - store.ymin) * kBoxBottomMargin;
}

}  // namespace korvo::map
