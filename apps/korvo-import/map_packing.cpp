/*
 * Distributes regions over map files in one greedy pass and names the files. Each file is an
 * unbroken run of the input, given by its first index and count, and only the last file is open
 * for more. Neighbouring regions of equal group are gathered into spans first, so that a whole
 * group can be tested against the open file before its regions are added one by one.
 */
#include "map_packing.h"

#include <algorithm>
#include <numeric>

#include "import_model.h"

namespace korvo::importer {

namespace {

constexpr std::size_t kBaseNameLetters = 8;

struct GroupSpan {
  int first = 0;
  int count = 0;
  int points = 0;
};

std::vector<GroupSpan> groupSpans(const std::vector<PackingRegion>& regions) {
  std::vector<GroupSpan> spans;
  for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
    const auto& region = regions[static_cast<std::size_t>(i)];
    // Only neighbours are joined: groups A, B, A make three spans, so callers should pass equal
    // groups side by side.
    if (spans.empty() || region.group != regions[static_cast<std::size_t>(spans.back().first)].group) {
      spans.push_back({i, 0, 0});
    }
    ++spans.back().count;
    spans.back().points += region.storedPoints;
  }
  return spans;
}

bool fits(const PackedMapFile& file, int regions, int points) {
  return file.regionCount + regions <= kMaxRegionsPerMapFile && file.storedPoints + points <= kMaxPointsPerMapFile;
}

void addGroupName(PackedMapFile& file, const std::string& group) {
  if (file.groups.empty() || file.groups.back() != group) file.groups.push_back(group);
}

}  // namespace

std::vector<PackedMapFile> packMapFiles(const std::vector<PackingRegion>& regions) {
  const int total = static_cast<int>(regions.size());
  if (total > kMaxRegionsPerMap) {
    throw ImportError("the layer makes " + std::to_string(total) + " regions and a map holds at most " +
                      std::to_string(kMaxRegionsPerMap) + ": filter it with --where SQL");
  }
  // Starting with one empty file keeps back() valid and makes an empty input yield one file.
  std::vector<PackedMapFile> files(1);
  for (const GroupSpan& span : groupSpans(regions)) {
    // With 2500 points in the open file, a group of 600 starts a new one even if its first regions
    // would fit. The count test avoids leaving an empty file behind.
    if (files.back().regionCount > 0 && !fits(files.back(), span.count, span.points)) {
      files.push_back({span.first, 0, 0, {}});
    }
    for (int i = span.first; i < span.first + span.count; ++i) {
      const auto& region = regions[static_cast<std::size_t>(i)];
      // Takes effect inside a span only when the group is larger than a whole file. The next group
      // may then share the last of its files.
      if (files.back().regionCount > 0 && !fits(files.back(), 1, region.storedPoints)) {
        files.push_back({i, 0, 0, {}});
      }
      PackedMapFile& file = files.back();
      ++file.regionCount;
      file.storedPoints += region.storedPoints;
      addGroupName(file, region.group);
    }
  }
  if (static_cast<int>(files.size()) > kMaxMapFilesPerList) {
    const int points = std::accumulate(regions.begin(), regions.end(), 0,
                                       [](int sum, const PackingRegion& r) { return sum + r.storedPoints; });
    throw ImportError("the layer needs " + std::to_string(files.size()) + " map files (" + std::to_string(total) +
                      " regions, " + std::to_string(points) + " points) and a list holds at most " +
                      std::to_string(kMaxMapFilesPerList) +
                      ": simplify it (--simplify TOLERANCE) or filter it (--where SQL)");
  }
  return files;
}

std::vector<std::string> mapFileNames(const std::string& baseName, int fileCount) {
  // All numbers get the width of the largest: 12 files for "ABCDEFGH" leave six letters, giving
  // "ABCDEF01.MAA" to "ABCDEF12.MAA".
  const std::size_t digits = std::to_string(fileCount).size();
  const std::string stem = baseName.substr(0, std::min(baseName.size(), kBaseNameLetters - digits));
  std::vector<std::string> names;
  for (int i = 1; i <= fileCount; ++i) {
    std::string number = std::to_string(i);
    number.insert(0, digits - number.size(), '0');
    names.push_back(stem + number + ".MAA");
  }
  return names;
}

}  // namespace korvo::importer
