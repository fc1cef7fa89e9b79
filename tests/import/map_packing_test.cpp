/*
 * Checks how a list of map regions is split into map files under a limit on regions and a limit on
 * points, and how those files are named. The helpers build region lists in a chosen order, and the
 * packed files are reduced to their region counts for comparison. Further tests look at the group
 * names a file reports, at the errors for input too large for one map, and at the numbering in
 * file names.
 */
#include <gtest/gtest.h>

#include "import_model.h"
#include "map_packing.h"

namespace korvo::importer {
namespace {

std::vector<PackingRegion> regions(int count, int points, const std::string& group = "") {
  return std::vector<PackingRegion>(static_cast<std::size_t>(count), PackingRegion{points, group});
}

// Keeps the order of both lists, which matters because a packed file covers a consecutive run of
// regions. The first list is a copy, so the operands stay as they were and sums can be chained.
std::vector<PackingRegion> operator+(std::vector<PackingRegion> a, const std::vector<PackingRegion>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<int> counts(const std::vector<PackedMapFile>& files) {
  std::vector<int> out;
  for (const auto& f : files) out.push_back(f.regionCount);
  return out;
}

TEST(MapPacking, GivenLayersOfSeveralSizesWhenPackedThenEveryFileKeepsTheStoreLimits) {
  struct Case {
    const char* what;
    std::vector<PackingRegion> regions;
    std::vector<int> regionsPerFile;
  };
  const Case cases[] = {
      {"one file holds 200 regions", regions(200, 10), {200}},
      {"the 201st region starts a file", regions(201, 10), {200, 1}},
      {"3000 points fill a file", regions(3, 1000) + regions(1, 1), {3, 1}},
      {"450 regions without groups", regions(450, 4), {200, 200, 50}},
      {"groups that fit stay together", regions(150, 4, "A") + regions(150, 4, "B") + regions(150, 4, "C"),
       {150, 150, 150}},
      {"small groups share a file", regions(20, 4, "A") + regions(30, 4, "B") + regions(190, 4, "C"),
       {50, 190}},
      {"a group larger than a file is spread", regions(10, 4, "A") + regions(250, 4, "B"), {10, 200, 50}},
  };
  for (const auto& c : cases) {
    const auto files = packMapFiles(c.regions);
    EXPECT_EQ(counts(files), c.regionsPerFile) << c.what;
    // The files must cover the list with no gap or overlap. For counts {50, 190} next goes 0, 50,
    // 240, and 240 is the size of the list.
    int next = 0;
    for (const auto& file : files) {
      EXPECT_EQ(file.firstRegion, next) << c.what;
      next += file.regionCount;
      EXPECT_LE(file.regionCount, kMaxRegionsPerMapFile) << c.what;
      EXPECT_LE(file.storedPoints, kMaxPointsPerMapFile) << c.what;
    }
    EXPECT_EQ(next, static_cast<int>(c.regions.size())) << c.what;
  }
}

TEST(MapPacking, GivenGroupsWhenPackedThenEachFileNamesTheGroupsItHolds) {
  const auto files = packMapFiles(regions(20, 4, "Africa") + regions(30, 4, "Asia") + regions(190, 4, "Europe"));
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].groups, (std::vector<std::string>{"Africa", "Asia"}));
  EXPECT_EQ(files[1].groups, (std::vector<std::string>{"Europe"}));
}

TEST(MapPacking, GivenTooMuchForOneMapWhenPackedThenTheMessageSaysWhatToDo) {
  try {
    // At 200 regions a file this would need only 26 files, so it is the total of regions that is
    // refused, not the number of files.
    packMapFiles(regions(5001, 1));
    FAIL() << "5001 regions packed";
  } catch (const ImportError& error) {
    EXPECT_NE(std::string(error.what()).find("--where"), std::string::npos) << error.what();
  }
  EXPECT_NO_THROW(packMapFiles(regions(5000, 1)));
  try {
    // 301 regions at three a file need 101 files, one too many, while the region total stays far
    // below 5000.
    packMapFiles(regions(301, 1000));  // three regions of 1000 points fill a file
    FAIL() << "more than 100 map files packed";
  } catch (const ImportError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("--simplify TOLERANCE"), std::string::npos) << message;
    EXPECT_NE(message.find("--where SQL"), std::string::npos) << message;
  }
}

TEST(MapPacking, GivenFileCountsWhenNamedThenNamesKeepEightLettersBeforeTheExtension) {
  EXPECT_EQ(mapFileNames("WORLD", 3), (std::vector<std::string>{"WORLD1.MAA", "WORLD2.MAA", "WORLD3.MAA"}));
  // Twelve files need two digits, so the base is cut to six letters and low numbers get a leading
  // zero.
  const auto many = mapFileNames("COUNTIES", 12);
  EXPECT_EQ(many.front(), "COUNTI01.MAA");
  EXPECT_EQ(many.back(), "COUNTI12.MAA");
  // Numbering starts at 1, so index 99 is file 100; its three digits leave room for five letters.
  EXPECT_EQ(mapFileNames("ABCDEFGH", 100)[99], "ABCDE100.MAA");
}

}  // namespace
}  // namespace korvo::importer
