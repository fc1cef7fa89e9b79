/*
 * Runs loadMap on real files in a scratch directory and checks what it leaves in the session: the
 * map set, the region tables, the view window and the region store. A test builds a Loaded, copies
 * fixtures or writes small map texts into its directory, then loads by name and kind. Successful
 * loads are checked for counts, offsets and the joined box, failed ones for the handled error and
 * for an empty map set. The loader resolves names in that directory, so the files must be in place
 * before loadMap is called.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "common/name_check.h"
#include "map/map_loader.h"
#include "map/map_test_support.h"
#include "support/trace_reader.h"

namespace korvo::map {
namespace {

struct Loaded {
  explicit Loaded(const std::string& test) : map(test) {}
  Session& session() { return *map.session; }
  MapState& state() { return map.session->map; }
  maptest::MapSession map;
};

// Builds ASCII map text with one single-point region per line: k = 2 gives "R2",1,2,5, a region of
// one point at (2, 5). Tests use it to reach the region limits with valid data, so that only the
// number of regions can make the load fail.
std::string pointRegions(int count) {
  std::ostringstream text;
  for (int k = 0; k < count; ++k) text << "\"R" << k << "\",1," << k << ",5\r\n";
  return text.str();
}

TEST(MapLoader, GivenAnAsciiMapWhenLoadedThenTheSetTablesAndWindowAreFilled) {
  Loaded loaded("load_ascii");
  loaded.map.copyFixture("SAMPLE.MAA");
  ASSERT_TRUE(loadMap(loaded.session(), "SAMPLE.MAA", MapFileKind::Ascii));
  const MapSet& set = loaded.state().mapSet;
  EXPECT_EQ(set.mapFileCount, 1);
  EXPECT_EQ(set.globalRegionCount, 6);
  EXPECT_EQ(set.files[0].fileName, "SAMPLE.MAA    ");
  EXPECT_EQ(set.xmin, 9.8f);
  EXPECT_EQ(loaded.state().store.loadedMapFile, 0);
  // Slot 1 is the file's second region, since a map loaded alone starts at offset 0. The file name
  // above is padded with blanks to 14 characters, and the window's middle in X must fall on the
  // middle of the box.
  EXPECT_EQ(loaded.state().tables.nameChecks[1], common::nameCheck("Ostheim"));
  EXPECT_FLOAT_EQ(loaded.state().window.left + loaded.state().window.width / 2, (set.xmin + set.xmax) / 2);
  EXPECT_EQ(loaded.state().window.scaleSet, 1);
}

// The three files hold 2, 1 and 6 regions, so their offsets are 0, 2 and 3. Slot 3 is therefore
// the first region of the binary file and slot 8 (3 + 5) its last.
TEST(MapLoader, GivenAListOfThreeMapFilesWhenLoadedThenOffsetsCountAndBoxJoinThem) {
  Loaded loaded("load_list");
  for (const char* name : {"NORVANIA.MAL", "NORTH.MAA", "SOUTH.MAA", "SAMPLE.MAb"}) loaded.map.copyFixture(name);
  ASSERT_TRUE(loadMap(loaded.session(), "NORVANIA.MAL", MapFileKind::List));
  const MapSet& set = loaded.state().mapSet;
  ASSERT_EQ(set.mapFileCount, 3);
  EXPECT_EQ(set.files[2].kind, MapFileKind::Binary);
  EXPECT_EQ(set.files[0].regionCount, 2);
  EXPECT_EQ(set.files[1].regionCount, 1);
  EXPECT_EQ(set.files[2].regionCount, 6);
  EXPECT_EQ(set.globalRegionCount, 9);
  // The comparison is exact, so the expected value repeats the margin of a millionth of the height
  // in float arithmetic.
  EXPECT_EQ(set.ymin, -54.8f - (54.8f - 53.6f) * 0.000001f);
  EXPECT_EQ(loaded.state().tables.nameChecks[3], common::nameCheck("Westmark"));
  EXPECT_EQ(loaded.state().tables.nameChecks[8], common::nameCheck("Grand Canal"));
}

// One load that must return false, with the files to write first as name and text. Only the
// failed-load test reads errorCode; the cases without regions leave it 0.
struct FailedLoadCase {
  const char* what;
  std::string name;
  MapFileKind kind;
  std::vector<std::pair<std::string, std::string>> files;
  int errorCode;
};

TEST(MapLoader, GivenABadMapWhenLoadedThenTheErrorIsShownAndNoMapIsLoaded) {
  std::string list27;
  std::vector<std::pair<std::string, std::string>> manyFiles;
  // 26 files of 200 regions make 5200. Each file is within the limit for one file, so only the
  // total is too large.
  for (int i = 0; i < 26; ++i) {
    const std::string name = "F" + std::to_string(i) + ".MAA";
    list27 += name + "\r\n";
    manyFiles.emplace_back(name, pointRegions(200));
  }
  manyFiles.emplace_back("MANY.MAL", list27);
  std::string list101;
  // One small file listed 101 times keeps the regions at 101, so the length of the list is what
  // fails.
  for (int i = 0; i < 101; ++i) list101 += "ONE.MAA\r\n";
  // A malformed or oversized map gives error 62, a missing file 53. The binary image states 16
  // bytes of data but carries 4; its length of 7 is passed explicitly because the zero bytes would
  // otherwise end the string.
  const FailedLoadCase cases[] = {
      {"not a number", "T.MAA", MapFileKind::Ascii, {{"T.MAA", "\"A\",3,1,2,x,4,5,6\r\n"}}, 62},
      {"cut short", "T.MAA", MapFileKind::Ascii, {{"T.MAA", "\"A\",5,1,2,3,4\r\n"}}, 62},
      {"too many regions", "T.MAA", MapFileKind::Ascii, {{"T.MAA", pointRegions(201)}}, 62},
      {"5200 regions in all", "MANY.MAL", MapFileKind::List, manyFiles, 62},
      {"101 map files", "L.MAL", MapFileKind::List, {{"L.MAL", list101}, {"ONE.MAA", pointRegions(1)}}, 62},
      {"a bad binary image", "T.MAB", MapFileKind::Binary, {{"T.MAB", std::string("\xFD\0\0\0\0\x10\0", 7) + "abcd"}}, 62},
      {"a listed file missing", "L.MAL", MapFileKind::List, {{"L.MAL", "ONE.MAA\r\nGONE.MAA\r\n"}, {"ONE.MAA", pointRegions(1)}}, 53},
  };
  for (const auto& c : cases) {
    Loaded loaded("load_bad");
    // A map loaded before is gone after a failed load.
    loaded.map.copyFixture("SAMPLE.MAA");
    ASSERT_TRUE(loadMap(loaded.session(), "SAMPLE.MAA", MapFileKind::Ascii));
    for (const auto& [name, text] : c.files) loaded.map.write(name, text);
    // Opened after the good load, so the last handled error comes from the failing one.
    const auto trace = testing::openTrace(loaded.map.machine);
    EXPECT_FALSE(loadMap(loaded.session(), c.name, c.kind)) << c.what;
    EXPECT_EQ(testing::lastHandledError(testing::traceLines(trace)), c.errorCode) << c.what;
    EXPECT_EQ(loaded.state().mapSet.mapFileCount, 0) << c.what;
    EXPECT_EQ(loaded.state().mapSet.globalRegionCount, 0) << c.what;
    EXPECT_EQ(loaded.state().store.regionCount, 0) << c.what;
    EXPECT_FALSE(loaded.map.machine.files.isOpen(1)) << c.what;
  }
}

// Files without a single region make loadMap return false, and the file table must be empty too,
// not just its count 0.
TEST(MapLoader, GivenMapFilesWithoutRegionsWhenLoadedThenNothingIsLoaded) {
  const FailedLoadCase cases[] = {
      {"an empty map file", "E.MAA", MapFileKind::Ascii, {{"E.MAA", ""}}, 0},
      {"a map file of blank lines", "E.MAA", MapFileKind::Ascii, {{"E.MAA", "  \r\n\r\n"}}, 0},
      {"a list of empty map files", "L.MAL", MapFileKind::List, {{"L.MAL", "E.MAA\r\nF.MAA\r\n"}, {"E.MAA", ""}, {"F.MAA", ""}}, 0},
  };
  for (const auto& c : cases) {
    Loaded loaded("load_empty");
    for (const auto& [name, text] : c.files) loaded.map.write(name, text);
    EXPECT_FALSE(loadMap(loaded.session(), c.name, c.kind)) << c.what;
    EXPECT_EQ(loaded.state().mapSet.mapFileCount, 0) << c.what;
    EXPECT_TRUE(loaded.state().mapSet.files.empty()) << c.what;
  }
}

TEST(MapLoader, GivenAListNamingAListOrAnUnknownKindWhenLoadedThenTheLoadFails) {
  for (const char* entry : {"OTHER.MAL", "STATES.MAP", "NODOT"}) {
    Loaded loaded("load_list_kind");
    // The first entry is a valid map, so a count of 0 shows that a refused second entry discards
    // what was listed before it.
    loaded.map.write("L.MAL", std::string("ONE.MAA\r\n") + entry + "\r\n");
    loaded.map.write("ONE.MAA", pointRegions(1));
    EXPECT_FALSE(loadMap(loaded.session(), "L.MAL", MapFileKind::List)) << entry;
    EXPECT_EQ(loaded.state().mapSet.mapFileCount, 0) << entry;
  }
}

}  // namespace
}  // namespace korvo::map
