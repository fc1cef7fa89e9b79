/*
 * Feeds short text maps to readAsciiMap and checks the RegionStore it fills. A test builds its map
 * as a string or copies the sample, reads it through a MapSession, and then looks at counts, slots
 * and the bounding box. The successful reads pin down how a written point count turns into a
 * stored one and how y changes sign on the way in. The failing reads expect error 62, and check
 * either that the map file is closed or that the points before the failure are still stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "common/io_error.h"
#include "map/ascii_map_reader.h"
#include "map/map_test_support.h"
#include "support/io_error.h"

namespace korvo::map {
namespace {

// x grows by 1 from x0 and y cycles through 2 to 8, so a slot's value follows from its index:
// point 9 is 10,4. The test of cut files repeats this formula, and its box relies on the cycle
// having reached 8.
std::string points(int count, float x0 = 1) {
  std::ostringstream text;
  for (int i = 0; i < count; ++i) text << (x0 + static_cast<float>(i)) << "," << (2 + i % 7) << "\r\n";
  return text.str();
}

// The store lives inside the session, so the session has to travel with the result; without it
// store() would have nothing to refer to.
struct Read {
  std::unique_ptr<maptest::MapSession> map = nullptr;
  RegionStore& store() { return map->session->map.store; }
};

Read readText(const std::string& test, const std::string& text) {
  Read read{std::make_unique<maptest::MapSession>(test)};
  read.map->write("T.MAA", text);
  readAsciiMap(read.map->machine.files, "T.MAA", read.store());
  return read;
}

struct CountCase {
  const char* what;
  std::string regionText;
  std::int16_t storedCount;
  int storedPoints;
};

TEST(AsciiMapReader, GivenEachCountRuleWhenReadThenTheStoredCountAndPointsFollowTheRule) {
  // A closed outline loses its last point, so 5 becomes 4. Counts of 1101 and 1200 both end at
  // 1099, the surplus points being read but not kept. A negative count marks an open line, which
  // has no closing point to lose, so -1100 keeps 1100.
  const CountCase cases[] = {
      {"count 2 is a circle", "\"C\",2,5,6,1.5,0.5\r\n", 0, 1},
      {"count 0 is a circle", "\"C\",0,5,6,1.5,0.5\r\n", 0, 1},
      {"count 1 is a point", "\"P\",1,5,6\r\n", 1, 1},
      {"a 5-point outline stores 4", "\"O\",5\r\n" + points(4) + "1,2\r\n", 4, 4},
      {"-5 stores an open line of 5", "\"L\",-5\r\n" + points(5), -5, 5},
      {"1101 points keep 1099", "\"B\",1101\r\n" + points(1101), 1099, 1099},
      {"1200 points keep 1099", "\"B\",1200\r\n" + points(1200), 1099, 1099},
      {"-1100 keeps all", "\"L\",-1100\r\n" + points(1100), -1100, 1100},
  };
  for (const auto& c : cases) {
    // A point region after it shows that every item of the region was read.
    Read read = readText("count_rules", c.regionText + "\"After\",1,77,88\r\n");
    ASSERT_EQ(read.store().regionCount, 2) << c.what;
    const Region& region = read.store().regions[0];
    EXPECT_EQ(region.pointCount, c.storedCount) << c.what;
    EXPECT_EQ(regionPointCount(region.pointCount), c.storedPoints) << c.what;
    const Region& after = read.store().regions[1];
    // A region starts where the slots of the one before it end: 4 stored points take 8 slots, so
    // the next region starts at 8. A circle takes 4 slots although its stored count is 0.
    EXPECT_EQ(after.firstSlot, regionSlotCount(c.storedCount)) << c.what;
    EXPECT_EQ(read.store().slots[after.firstSlot], 77.0f) << c.what;
    EXPECT_EQ(read.store().slots[after.firstSlot + 1], -88.0f) << c.what;
    // The entry after the last region holds the end of the used slots, so the table needs one
    // entry more than there are regions.
    EXPECT_EQ(read.store().regions[2].firstSlot, after.firstSlot + 2) << c.what;
  }
}

TEST(AsciiMapReader, GivenAnOutlineWhenReadThenYIsNegatedAndTheClosingPointDropped) {
  Read read = readText("outline", "\"Tri\",4,0,0,4,0,2,3,0,0\r\n");
  const RegionStore& store = read.store();
  EXPECT_EQ(store.regions[0].name, "Tri             ");
  ASSERT_EQ(store.regions[0].pointCount, 3);
  // -0.0f equals 0 in a comparison, so these values do not pin the sign of a zero.
  const float expected[] = {0, -0.0f, 4, -0.0f, 2, -3};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(store.slots[static_cast<std::size_t>(i)], expected[i]) << i;
  EXPECT_EQ(store.xmin, 0);
  EXPECT_EQ(store.xmax, 4);
  EXPECT_EQ(store.ymax, 0);
  // The lower y bound is widened by a millionth of its size. Near 3 a float step is about 2.4e-7,
  // so the 3e-6 is some 13 steps, more than the 4 that EXPECT_FLOAT_EQ lets pass.
  EXPECT_FLOAT_EQ(store.ymin, -3 - 3 * 0.000001f);
}

TEST(AsciiMapReader, GivenACircleInMilesAtLatitude60WhenReadThenD1IsTwiceTheLongitudeFactor) {
  Read read = readText("miles", "\"Lake\",2,10,60,10,0\r\n");
  const RegionStore& store = read.store();
  // The cosine of 60 degrees is 0.5, which doubles the x extent: 10 * 0.0144569 * 2 is about
  // 0.289, against 0.145 for y.
  EXPECT_NEAR(store.slots[2], 10 * 0.0144569f * 2, 1e-5);
  EXPECT_FLOAT_EQ(store.slots[3], 10 * 0.0145057f);
  // The box holds the circle's corners.
  EXPECT_NEAR(store.xmax, 10 + 10 * 0.0144569f * 2, 1e-5);
  EXPECT_FLOAT_EQ(store.ymax, -60 + 10 * 0.0145057f);
}

TEST(AsciiMapReader, GivenTheSampleMapWhenReadThenEveryKindIsStored) {
  maptest::MapSession map("sample");
  map.copyFixture("SAMPLE.MAA");
  RegionStore& store = map.session->map.store;
  readAsciiMap(map.machine.files, "SAMPLE.MAA", store);
  ASSERT_EQ(store.regionCount, 6);
  const std::int16_t counts[] = {6, 9, 6, 1, 0, -4};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(store.regions[static_cast<std::size_t>(k)].pointCount, counts[k]) << k;
  EXPECT_EQ(store.regions[4].name, "Lake Mirn       ");
  EXPECT_EQ(store.xmin, 9.8f);
  EXPECT_EQ(store.xmax, 16.0f);
  // The circle is added apart because its count of 0 says nothing about its 4 slots: 2 * 26 + 4 =
  // 56.
  EXPECT_EQ(store.usedSlots(), 2 * (6 + 9 + 6 + 1 + 4) + 4);
}

struct BadCase {
  const char* what;
  std::string text;
};

TEST(AsciiMapReader, GivenAFileBeyondTheLimitsOrMalformedWhenReadThenItFailsAsABadFile) {
  std::string tooMany;
  for (int k = 0; k < 201; ++k) tooMany += "\"R\",1,1,2\r\n";
  // Three outlines of 1100 points store 1099 each, or 2198 slots; two fit with 4396, the third
  // would need 6594. An open line of 1101 points is refused, whereas a closed outline of that
  // count is shortened.
  const BadCase cases[] = {
      {"a text where a number belongs", "\"A\",3,1,2,x,4,5,6\r\n"},
      {"a count that is not a number", "\"A\",many,1,2\r\n"},
      {"a file cut short", "\"A\",5,1,2,3,4\r\n"},
      {"a region without its point", "\"A\",1\r\n"},
      {"201 regions", tooMany},
      {"an open line of 1101 points", "\"L\",-1101\r\n" + points(1101)},
      {"more slots than the store holds",
       "\"A\",1100\r\n" + points(1100) + "\"B\",1100\r\n" + points(1100) + "\"C\",1100\r\n" + points(1100)},
      {"a count beyond the 16-bit range", "\"A\",40000,1,2\r\n"},
  };
  for (const auto& c : cases) {
    maptest::MapSession map("bad");
    map.write("T.MAA", c.text);
    EXPECT_EQ(testing::ioErrorOf([&] { readAsciiMap(map.machine.files, "T.MAA", map.session->map.store); }), 62)
        << c.what;
    EXPECT_FALSE(map.machine.files.isOpen(kMapFileNumber)) << c.what;
  }
}

struct CutCase {
  const char* what;
  std::string text;
  int storedPoints;
};

// The points are read in runs; a number failing among them leaves the slots
// and the box as reading them one by one left them: every point before it
// stored, a point whose y fails not.
TEST(AsciiMapReader, GivenANumberFailingAmongThePointsThenThePointsBeforeItAreStored) {
  const CutCase cases[] = {
      {"a bad x in the first run", "\"A\",400\r\n" + points(100) + "x,1\r\n", 100},
      {"a bad y in the first run", "\"A\",400\r\n" + points(100) + "5,x\r\n", 100},
      {"a bad x after the first run", "\"A\",400\r\n" + points(300) + "x,1\r\n", 300},
      {"a bad y right after the first run", "\"A\",400\r\n" + points(257) + "5,x\r\n", 257},
      {"the file cut short in the second run", "\"A\",600\r\n" + points(300), 300},
      {"the file cut short after an x", "\"A\",600\r\n" + points(300) + "5", 300},
      {"an open line with a bad y", "\"L\",-500\r\n" + points(280) + "5,x\r\n", 280},
  };
  for (const auto& c : cases) {
    maptest::MapSession map("cut");
    map.write("T.MAA", "\"Before\",1,-5,-50\r\n" + c.text);
    RegionStore& store = map.session->map.store;
    EXPECT_EQ(testing::ioErrorOf([&] { readAsciiMap(map.machine.files, "T.MAA", store); }), 62) << c.what;
    // The region that failed is not counted, although its points already lie in the slots after
    // those of Before.
    EXPECT_EQ(store.regionCount, 1) << c.what;
    for (int i = 0; i < c.storedPoints; ++i) {
      const auto at = static_cast<std::size_t>(2 + 2 * i);
      ASSERT_EQ(store.slots[at], 1.0f + static_cast<float>(i)) << c.what << ", point " << i;
      ASSERT_EQ(store.slots[at + 1], -(2.0f + static_cast<float>(i % 7))) << c.what << ", point " << i;
    }
    // Before supplies xmin -5 and ymax 50, which the later points cannot reach. ymin is exactly -8
    // because a failed read leaves the lower bound without its widening.
    EXPECT_EQ(store.xmin, -5) << c.what;
    EXPECT_EQ(store.xmax, static_cast<float>(c.storedPoints)) << c.what;
    EXPECT_EQ(store.ymin, -8) << c.what;
    EXPECT_EQ(store.ymax, 50) << c.what;
  }
}

}  // namespace
}  // namespace korvo::map
