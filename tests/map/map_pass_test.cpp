#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>
#include <vector>

#include "map/map_loader.h"
#include "map/map_pass.h"
#include "map/map_test_support.h"
#include "map/view_window.h"
#include "support/trace_reader.h"

namespace korvo::map {
namespace {

struct Visit {
  int file;
  int offset;
  int region;
  std::string name;
  friend bool operator==(const Visit&, const Visit&) = default;
};

struct ListMap {
  ListMap() : map("pass_list") {
    for (const char* name : {"NORVANIA.MAL", "NORTH.MAA", "SOUTH.MAA", "SAMPLE.MAb"}) map.copyFixture(name);
    loaded = loadMap(*map.session, "NORVANIA.MAL", MapFileKind::List);
  }
  std::vector<Visit> pass(MapPassOperation op) {
    std::vector<Visit> visits;
    const bool completed = runMapPass(*map.session, op, [&](Session& s, int k, int offset, int file) {
      visits.push_back({file, offset, k, s.map.store.regions[static_cast<std::size_t>(k)].name});
    });
    EXPECT_TRUE(completed);
    return visits;
  }
  MapState& state() { return map.session->map; }
  maptest::MapSession map;
  bool loaded = false;
};

TEST(MapPass, GivenAListMapWhenShadedThenEveryRegionOfEveryFileIsHandedOverWithItsOffset) {
  ListMap list;
  ASSERT_TRUE(list.loaded);
  const std::vector<Visit> visits = list.pass(MapPassOperation::Shade);
  ASSERT_EQ(visits.size(), 9u);
  EXPECT_EQ(visits[0], (Visit{0, 0, 0, "Nordholm        "}));
  EXPECT_EQ(visits[2], (Visit{1, 2, 0, "Alpenrand       "}));
  EXPECT_EQ(visits[8], (Visit{2, 3, 5, "Grand Canal     "}));
  // The binary map file was read in full for the pass.
  EXPECT_EQ(list.state().store.loadedMapFile, 2);
  EXPECT_EQ(list.state().store.regions[5].pointCount, -4);
}

TEST(MapPass, GivenAMapFileOutsideTheWindowWhenDrawnThenItIsSkippedUnreadAndItsFlagsCleared) {
  ListMap list;
  ASSERT_TRUE(list.loaded);
  MapState& state = list.state();
  state.tables.onScreen.fill(true);
  // The window holds only the northern file (internal Y from -55 to -53).
  state.window.left = 10;
  state.window.top = -55;
  state.window.width = 4;
  state.window.height = 1.5f;
  state.window.scaleSet = 1;
  setupProjection(state.window, state.mapSet);
  std::filesystem::remove(list.map.dir / "SOUTH.MAA");  // a skipped file is not even opened
  const std::vector<Visit> visits = list.pass(MapPassOperation::Shade);
  ASSERT_EQ(visits.size(), 2u);
  EXPECT_EQ(visits[1].name, "Skarn           ");
  EXPECT_TRUE(state.tables.onScreen[0]);
  for (int g = 2; g < 9; ++g) EXPECT_FALSE(state.tables.onScreen[static_cast<std::size_t>(g)]) << g;
}

TEST(MapPass, GivenALabelPassThenOnlyMapFilesWithARegionOnScreenAreRead) {
  ListMap list;
  ASSERT_TRUE(list.loaded);
  MapState& state = list.state();
  state.tables.onScreen.fill(false);
  state.tables.onScreen[2] = true;  // the southern file's one region
  const std::vector<Visit> visits = list.pass(MapPassOperation::Label);
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(visits[0], (Visit{1, 2, 0, "Alpenrand       "}));
}

TEST(MapPass, GivenAListMapFileChangedOnDiskWhenRedrawnThenTheNewFileIsRead) {
  ListMap list;
  ASSERT_TRUE(list.loaded);
  list.pass(MapPassOperation::Shade);
  list.map.write("NORTH.MAA", "\"Neuholm\",1,12,54\r\n\"Skarn\",1,12.1,54.2\r\n\"Tarn\",1,12.2,54.1\r\n");
  const std::vector<Visit> visits = list.pass(MapPassOperation::Shade);
  ASSERT_EQ(visits.size(), 10u);
  EXPECT_EQ(visits[0].name, "Neuholm         ");
  EXPECT_EQ(visits[3], (Visit{1, 3, 0, "Alpenrand       "}));
  EXPECT_EQ(list.state().mapSet.globalRegionCount, 10);
}

TEST(MapPass, GivenAListMapFileBrokenOnDiskWhenRedrawnThenThePassFailsAsABadFile) {
  ListMap list;
  ASSERT_TRUE(list.loaded);
  list.pass(MapPassOperation::Shade);
  list.map.write("SOUTH.MAA", "\"Alpenrand\",6,10.8,48.0,15.5\r\n");
  int handed = 0;
  const auto trace = testing::openTrace(list.map.machine);
  EXPECT_FALSE(runMapPass(*list.map.session, MapPassOperation::Shade, [&](Session&, int, int, int) { ++handed; }));
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::lastHandledError(lines), 62);
  EXPECT_EQ(testing::countLines(lines, "prompt: File Bad:SOUTH.MAA Press Enter"), 1);
  EXPECT_EQ(handed, 2);
}

// The sample's binary image with every byte after the count, box and names
// set to 0xFF: the names read, the tables do not (first slots past the end).
std::string binaryBrokenAfterTheNames() {
  std::ifstream in(maptest::fixture("SAMPLE.MAb"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::fill(bytes.begin() + 7 + 3700, bytes.end(), '\xFF');
  return bytes;
}

// The load pass reads a binary map file of a list whole and the passes after
// it use what it read while the file keeps its size and time: here a broken
// file of the same size and time stands in its place unnoticed.
TEST(MapPass, GivenABinaryListFileUnchangedInSizeAndTimeWhenDrawnAfterTheLoadThenWhatTheLoadReadIsUsed) {
  ListMap list;
  ASSERT_TRUE(list.loaded);
  const auto path = list.map.dir / "SAMPLE.MAb";
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  list.map.write("SAMPLE.MAb", binaryBrokenAfterTheNames());
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  const std::vector<Visit> visits = list.pass(MapPassOperation::Shade);
  ASSERT_EQ(visits.size(), 9u);
  EXPECT_EQ(visits[8], (Visit{2, 3, 5, "Grand Canal     "}));
}

// What the names-only read of the old load pass gave: a file whose names read
// but whose tables do not loads, and fails as a bad file when drawn.
TEST(MapPass, GivenABinaryListFileBrokenAfterItsNamesWhenLoadedAndDrawnThenTheLoadTakesItAndTheDrawFails) {
  maptest::MapSession map("pass_broken_binary");
  for (const char* name : {"NORVANIA.MAL", "NORTH.MAA", "SOUTH.MAA"}) map.copyFixture(name);
  map.write("SAMPLE.MAb", binaryBrokenAfterTheNames());
  ASSERT_TRUE(loadMap(*map.session, "NORVANIA.MAL", MapFileKind::List));
  EXPECT_EQ(map.session->map.mapSet.files[2].regionCount, 6);
  EXPECT_EQ(map.session->map.mapSet.globalRegionCount, 9);
  int handed = 0;
  const auto trace = testing::openTrace(map.machine);
  EXPECT_FALSE(runMapPass(*map.session, MapPassOperation::Shade, [&](Session&, int, int, int) { ++handed; }));
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::lastHandledError(lines), 62);
  EXPECT_EQ(testing::countLines(lines, "prompt: File Bad:SAMPLE.MAB Press Enter"), 1);
  EXPECT_EQ(handed, 3);
}

std::string pointRegions(int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += "\"R" + std::to_string(k) + "\",1," + std::to_string(k % 300) + ",5\r\n";
  return text;
}

TEST(MapPass, GivenAListMapFileGrownPastTheTablesWhenLabelledThenThePassFailsBeforeItsRegions) {
  // 24 files of 200 regions, one of 1 and a last one of 199: 5000 regions in all.
  maptest::MapSession map("pass_grown");
  std::string list;
  for (int i = 0; i < 26; ++i) {
    const std::string name = "F" + std::to_string(i) + ".MAA";
    list += name + "\r\n";
    map.write(name, pointRegions(i < 24 ? 200 : i == 24 ? 1 : 199));
  }
  map.write("BIG.MAL", list);
  ASSERT_TRUE(loadMap(*map.session, "BIG.MAL", MapFileKind::List));
  ASSERT_EQ(map.session->map.mapSet.globalRegionCount, 5000);
  // The last file grows to 200 regions on disk: its last would be region 5000.
  map.write("F25.MAA", pointRegions(200));
  map.session->map.tables.onScreen.fill(false);
  map.session->map.tables.onScreen[4999] = true;
  int handed = 0;
  const auto trace = testing::openTrace(map.machine);
  EXPECT_FALSE(runMapPass(*map.session, MapPassOperation::Label, [&](Session&, int k, int offset, int) {
    EXPECT_LT(offset + k, kMaxRegions);
    ++handed;
  }));
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::lastHandledError(lines), 62);
  EXPECT_EQ(testing::countLines(lines, "prompt: File Bad:F25.MAA Press Enter"), 1);
  EXPECT_EQ(handed, 0);
}

TEST(MapPass, GivenASingleMapFileWhenRedrawnThenTheStoreIsNotReadAgain) {
  maptest::MapSession map("pass_single");
  map.copyFixture("SAMPLE.MAA");
  ASSERT_TRUE(loadMap(*map.session, "SAMPLE.MAA", MapFileKind::Ascii));
  std::filesystem::remove(map.dir / "SAMPLE.MAA");
  int handed = 0;
  EXPECT_TRUE(runMapPass(*map.session, MapPassOperation::Shade, [&](Session&, int, int offset, int) {
    EXPECT_EQ(offset, 0);
    ++handed;
  }));
  EXPECT_EQ(handed, 6);
}

}  // namespace
}  // namespace korvo::map
