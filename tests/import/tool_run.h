#pragma once
// Running the import tool and the picture converter as programs, on files a
// test writes, and reading back what they wrote with korvo's own readers.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "map/map_state.h"

namespace korvo::importer::testing {

struct ToolRun {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

// A fresh, empty directory for one test, with "in" and "out" in it.
std::filesystem::path scratchDir(const std::string& testName);
// Runs the program with the arguments (each quoted) in the directory.
ToolRun runTool(const std::string& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& directory);
// korvo-import (in the tests built with it only).
ToolRun runImport(const std::vector<std::string>& arguments, const std::filesystem::path& directory);

// GeoJSON text of a feature collection; `crs` names a coordinate system
// ("EPSG:3857") or is empty for longitude and latitude.
std::string featureCollection(const std::vector<std::string>& features, const std::string& crs = "");
std::string feature(const std::string& properties, const std::string& geometry);
// The coordinates of a closed ring as GeoJSON: [[x,y],...,[x0,y0]].
std::string ringJson(const std::vector<std::pair<double, double>>& points);

// An ASCII map file read into a region store by the program's own reader.
std::unique_ptr<map::RegionStore> readMapFile(const std::filesystem::path& directory, const std::string& name);
// The items of a text file as the program's item rules read them: text items
// for the `textItems` first of each record of `itemsPerRecord`, numbers after.
struct ReadRecord {
  std::vector<std::string> texts;
  std::vector<float> numbers;
};
std::vector<ReadRecord> readRecords(const std::filesystem::path& directory, const std::string& name,
                                    int itemsPerRecord, int textItems);
std::vector<std::string> readTextItems(const std::filesystem::path& directory, const std::string& name);

// The files of a directory by name (for handing them to a korvo run).
std::map<std::string, std::string> filesIn(const std::filesystem::path& directory);
std::vector<std::string> fileNames(const std::filesystem::path& directory);

}  // namespace korvo::importer::testing
