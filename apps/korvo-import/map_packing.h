#pragma once
// Splitting a layer's regions into map files that the region store can hold.
//
// A map file holds at most 200 regions and 6001 coordinate slots (3000
// points); a list file names at most 100 map files and a map holds at most
// 5000 regions in all. Regions are given in their final order, each with its
// group (the --group field's text, or one group for all). A group is kept in
// one file whenever it fits there: a new file is started for a group that does
// not fit in what the current file has left, and only a group larger than a
// whole file is spread over several.
#include <string>
#include <vector>

namespace korvo::importer {

inline constexpr int kMaxRegionsPerMapFile = 200;
inline constexpr int kMaxPointsPerMapFile = 3000;
inline constexpr int kMaxMapFilesPerList = 100;
inline constexpr int kMaxRegionsPerMap = 5000;

struct PackingRegion {
  int storedPoints = 0;
  std::string group;
};

struct PackedMapFile {
  int firstRegion = 0;  // index into the regions given
  int regionCount = 0;
  int storedPoints = 0;
  std::vector<std::string> groups;  // the groups it holds, in order
};

// Throws ImportError when the regions need more than 5000 regions or 100 map
// files, saying what to filter or simplify.
std::vector<PackedMapFile> packMapFiles(const std::vector<PackingRegion>& regions);

// The names of the map files of a split map: NAME cut so that the number fits
// in 8 characters, then the file's number from 1 ("WORLD1.MAA" .. "WORLD6.MAA").
std::vector<std::string> mapFileNames(const std::string& baseName, int fileCount);

}  // namespace korvo::importer
