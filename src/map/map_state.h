#pragma once
// The records of map geometry: the loaded map (MapSet), the region store of
// the map file in memory, the per-region tables indexed by global region
// number, and the view window.
//
// Internal Y: every point's Y is stored negated, so that Y grows downward as
// screen rows do; the negation is undone only where a value is written out.
// Global region number: a region's number within its map file plus the region
// counts of the map files before it (0 to 4999).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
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
  std::string openName;  // the whole name as typed or listed (the file that is read)
  MapFileKind kind = MapFileKind::Ascii;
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
  int loadedMapFile = -1;  // which map file the store holds in full; -1 none
  int usedSlots() const { return regions[static_cast<std::size_t>(regionCount)].firstSlot; }
};

// Region kinds by the stored point count.
enum class RegionKind { Point, Circle, Outline, OpenLine };

inline RegionKind regionKind(std::int16_t pointCount) {
  if (pointCount == 1) return RegionKind::Point;
  if (pointCount == 0) return RegionKind::Circle;
  if (pointCount < 0) return RegionKind::OpenLine;
  return RegionKind::Outline;
}
// Slots a region takes: a circle 4 (centre, D1, D2), otherwise 2 per point.
inline int regionSlotCount(std::int16_t pointCount) {
  return pointCount == 0 ? 4 : 2 * std::abs(static_cast<int>(pointCount));
}
// Points of an outline, open line or point region; a circle has its centre.
inline int regionPointCount(std::int16_t pointCount) {
  return pointCount == 0 ? 1 : std::abs(static_cast<int>(pointCount));
}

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
  // The map's whole box lies on the screen, to within the rounding to pixels
  // (the view of a load or Restore): set by the projection set-up.
  bool wholeMapShown = false;
};

// Map files parsed during earlier passes, kept so that the redraw of a list
// map need not parse every file again. An entry is used only while the file on
// disk keeps the size and modification time it had when it was read.
struct FileStampKey {
  std::uintmax_t sizeBytes = 0;
  std::int64_t modifiedNs = 0;
  friend bool operator==(const FileStampKey&, const FileStampKey&) = default;
};
// Only the used part of the store is kept: its regions with the end entry,
// its used slots and its box.
struct CachedMapFile {
  FileStampKey stamp;
  std::vector<Region> regions;
  std::vector<float> slots;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
struct MapFileCache {
  std::map<std::string, CachedMapFile> files;  // by upper-cased name
};

// What the last labelling (F6) drew: its kind and size, which region
// stepping and the plot repeat, and whether labels and comments were drawn
// (the plot repeats them). labelsOnScreen says that the labels still stand on
// the map screen: clearing the screen clears it, and only then can a label be
// taken and moved.
struct LabelSettings {
  int kind = 0;       // 0 names, 1 data
  int sizeIndex = 1;  // 0 small, 1 medium, 2 large
  bool labelsShown = false;
  bool commentsShown = false;
  bool labelsOnScreen = false;
};

// The colours the map elements are drawn in (0 = not drawn), as the Options
// screen chose them; the plot configuration hands them over.
struct MapColours {
  int outlineColour = 0;
  int lineColour = 0;
  int circleColour = 0;
  int pointColour = 0;
  int secondColour = 0;  // the border segments of clipped outlines
};

// Requests of the hidden codes that act once on the next command of their kind.
struct MapOneShotRequests {
  bool stopNextZoomIn = false;          // 250
  bool skipNextZoomRedrawPass = false;  // 253, and the zoom itself after its own redraw
};

struct MapState {
  MapSet mapSet;
  RegionStore store;
  RegionTables tables;
  ViewWindow window;
  MapColours colours;
  MapOneShotRequests requests;
  std::array<std::uint8_t, kCommentBufferBytes> commentBuffer{};
  LabelSettings labels;
  bool plotting = false;  // set by the plot command while HP-GL is produced
  MapFileCache fileCache;
};

// The changes other modules make to the map's records. The label-point cursor
// switches a region's selection and moves its label point (a 16-bit x, an
// 8-bit y); the plot command and the error handler switch the plotting flag.
inline void toggleRegionSelected(RegionTables& tables, int region) {
  if (region < 0 || region >= kMaxRegions) return;
  auto& selected = tables.selected[static_cast<std::size_t>(region)];
  selected = !selected;
}
inline void shiftLabelPoint(RegionTables& tables, int region, int dxPixels, int dyPixels) {
  if (region < 0 || region >= kMaxRegions) return;
  auto& point = tables.labelPoints[static_cast<std::size_t>(region)];
  point.x = static_cast<std::uint16_t>(std::clamp(point.x + dxPixels, 0, 0xFFFF));
  point.y = static_cast<std::uint8_t>(std::clamp(point.y + dyPixels, 0, 0xFF));
}
inline void setPlotting(MapState& map, bool on) { map.plotting = on; }
// The map screen shown cleared: the labels no longer stand on it.
inline void labelsCleared(MapState& map) { map.labels.labelsOnScreen = false; }
inline void setColours(MapState& map, const MapColours& colours) { map.colours = colours; }

}  // namespace korvo::map
