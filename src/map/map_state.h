#pragma once
// The records of map geometry: the loaded map (MapSet), the region store of
// the map file in memory, the per-region tables indexed by global region
// number, and the view window.
//
// Internal Y: every point's Y is stored negated, so that Y grows downward as
// screen rows do; the negation is undone only where a value is written out.
// Global region number: a region's number within its map file plus the region
// counts of the map files before it (0 to 4999).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvo::map {

inline constexpr int kMaxMapFiles = 100;
inline constexpr int kMaxRegionsPerFile = 200;
inline constexpr int kCoordinateSlots = 6001;
inline constexpr int kMaxPointsPerRegion = 1100;
inline constexpr int kMaxRegions = 5000;
inline constexpr int kCommentBufferBytes = 4440;

enum class MapFileKind { Ascii, Binary, List };

struct MapFileEntry {
  std::string fileName;  // 14 characters, blank-padded or cut
  int regionCount = 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // internal coordinates
};

struct MapSet {
  int mapFileCount = 0;  // 0 when no map is loaded
  bool latLong = false;
  std::vector<MapFileEntry> files;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // the union of the files' boxes
  int globalRegionCount = 0;
  std::string formatFileName;  // the derived default names
  std::string dataFileName;
  std::string binaryFileName;
};

struct Region {
  std::string name;  // 16 characters, blank-padded or cut
  std::int16_t pointCount = 0;  // 1 point, 0 circle, 3.. closed outline, -N open line
  std::uint16_t firstSlot = 0;
};

struct RegionStore {
  int regionCount = 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  std::array<Region, kMaxRegionsPerFile + 1> regions{};  // entry regionCount marks the end of the used slots
  std::array<float, kCoordinateSlots> slots{};
  int loadedMapFile = -1;  // which map file the store holds
};

struct LabelPoint {
  std::uint16_t x = 0;  // 0..319
  std::uint8_t y = 0;   // 0..199; (0, 0) means none
};

struct RegionTables {
  std::array<LabelPoint, kMaxRegions> labelPoints{};
  std::array<std::uint8_t, kMaxRegions> nameChecks{};
  std::array<bool, kMaxRegions> onScreen{};
  std::array<bool, kMaxRegions> selected{};
  bool labelPointsComputed = false;
};

struct ViewWindow {
  float left = 0, top = 0, width = 1, height = 1;
  float right = 1, bottom = 1;
  float xScale = 319, yScale = 199;
  float aspect = 1;
  int scaleSet = 0;
  int placementCode = 3;  // 1 Left, 2 Right, 3 Center, 4 Bottom, 5 Top
};

struct MapState {
  MapSet mapSet;
  RegionStore store;
  RegionTables tables;
  ViewWindow window;
  std::array<std::uint8_t, kCommentBufferBytes> commentBuffer{};
  bool plotting = false;  // set by the plot command while HP-GL is produced
};

}  // namespace korvo::map
