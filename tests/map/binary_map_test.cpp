/*
 * Encodes a RegionStore into the bytes of a binary map file and decodes them again. The tests
 * check the layout at fixed byte offsets, a round trip, the padding behind a nearly full slot
 * table, the refusal of damaged images and the names-only read. Most start from the sample text
 * map, which Sample reads into a store. The encoder returns a 7-byte header followed by the image,
 * while the decoder takes the image alone, so imageOf has to come between the two.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/io_error.h"
#include "common/mbf.h"
#include "common/memory_block.h"
#include "map/ascii_map_reader.h"
#include "map/binary_map.h"
#include "map/map_test_support.h"
#include "support/io_error.h"

namespace korvo::map {
namespace {

using namespace binary_image;

// The encoder takes a MapFileEntry beside the store, so the count and the box are copied over once
// the map has been read; copied earlier, they would miss what the reader put there.
struct Sample {
  Sample() : map("binary") {
    map.copyFixture("SAMPLE.MAA");
    readAsciiMap(map.machine.files, "SAMPLE.MAA", store());
    entry.regionCount = store().regionCount;
    entry.xmin = store().xmin;
    entry.xmax = store().xmax;
    entry.ymin = store().ymin;
    entry.ymax = store().ymax;
  }
  RegionStore& store() { return map.session->map.store; }
  maptest::MapSession map;
  MapFileEntry entry;
};

// The result is a view into the vector, so the vector must outlive it and must not be resized
// while it is in use.
std::span<const std::uint8_t> imageOf(const std::vector<std::uint8_t>& file) {
  return std::span<const std::uint8_t>(file).subspan(common::kMemoryBlockHeaderBytes);
}

TEST(BinaryMap, GivenTheSampleStoreWhenEncodedThenEveryFieldLiesAtItsOffset) {
  Sample sample;
  const RegionStore& store = sample.store();
  const int usedSlots = store.usedSlots();
  const std::vector<std::uint8_t> file = encodeBinaryMap(store, sample.entry);
  // The slots start at byte 4453 and the fixed part is 7 + 4650 = 4657 bytes, so a file runs 204
  // bytes past its last used slot. With the sample's 56 slots that makes 4881 bytes.
  ASSERT_EQ(file.size(), 7u + 4650u + 4u * static_cast<unsigned>(usedSlots));
  EXPECT_EQ(file[0], 0xFD);
  EXPECT_EQ(common::readWord(&file[3]), 2954);
  EXPECT_EQ(common::readWord(&file[5]), 4650 + 4 * usedSlots);
  EXPECT_EQ(common::mbfToFloat(&file[7]), 6.0f);
  EXPECT_EQ(common::mbfToFloat(&file[11]), store.xmin);
  EXPECT_EQ(common::mbfToFloat(&file[15]), store.xmax);
  EXPECT_EQ(common::mbfToFloat(&file[19]), store.ymin);
  EXPECT_EQ(common::mbfToFloat(&file[23]), store.ymax);
  // "Westmark        " with each pair of characters swapped.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[31]), 16), "eWtsamkr        ");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[31 + 18 * 4]), 16), "aLekM ri n      ");
  // The tables have 201 entries, one more than the 200 regions allowed. Names take 18 bytes
  // apiece, so from byte 31 they end at 31 + 18 * 201 = 3649, where the counts begin; 402 bytes
  // on, at 4051, come the first slots, and at 4453 the coordinates.
  EXPECT_EQ(common::readSignedWord(&file[3649]), 6);
  EXPECT_EQ(common::readSignedWord(&file[3649 + 2 * 5]), -4);
  // Region 0 has 6 points and so 12 slots, which is where region 1 starts. Entry 6, one past the
  // last region, holds the number of used slots.
  EXPECT_EQ(common::readWord(&file[4051 + 2 * 1]), 12);
  EXPECT_EQ(common::readWord(&file[4051 + 2 * 6]), usedSlots);
  EXPECT_EQ(common::mbfToFloat(&file[4453]), 10.0f);
  EXPECT_EQ(common::mbfToFloat(&file[4453 + 4]), -52.0f);
}

TEST(BinaryMap, GivenAnEncodedStoreWhenDecodedThenEveryRegionComesBack) {
  Sample sample;
  const RegionStore& original = sample.store();
  const std::vector<std::uint8_t> file = encodeBinaryMap(original, sample.entry);
  auto copy = std::make_unique<RegionStore>();
  decodeBinaryImage(imageOf(file), *copy, false);
  ASSERT_EQ(copy->regionCount, original.regionCount);
  EXPECT_EQ(copy->xmin, original.xmin);
  EXPECT_EQ(copy->ymin, original.ymin);
  // The loop runs one past the last region because that entry's firstSlot carries the used slot
  // count; it has no name to compare.
  for (int k = 0; k <= original.regionCount; ++k) {
    const Region& a = original.regions[static_cast<std::size_t>(k)];
    const Region& b = copy->regions[static_cast<std::size_t>(k)];
    if (k < original.regionCount) {
      EXPECT_EQ(b.name, a.name) << k;
    }
    EXPECT_EQ(b.pointCount, a.pointCount) << k;
    EXPECT_EQ(b.firstSlot, a.firstSlot) << k;
  }
  for (int s = 0; s < original.usedSlots(); ++s) {
    EXPECT_EQ(copy->slots[static_cast<std::size_t>(s)], original.slots[static_cast<std::size_t>(s)]) << s;
  }
}

TEST(BinaryMap, GivenAFullStoreWhenEncodedThenTheTrailingSlotsPastTheTableAreZero) {
  auto store = std::make_unique<RegionStore>();
  store->regionCount = 1;
  store->regions[0] = Region{"Big", -1100, 0};
  store->regions[1].firstSlot = 2200;
  // With 1.5 in the whole table, a slot copied from it can be told from zero padding.
  store->slots.fill(1.5f);
  MapFileEntry entry;
  entry.regionCount = 1;
  const std::vector<std::uint8_t> file = encodeBinaryMap(*store, entry);
  EXPECT_EQ(common::mbfToFloat(&file[4453 + 4 * 2200]), 1.5f);  // the slot after the last used one

  // Three regions that use 6000 of the 6001 slots.
  store->regions[1] = Region{"More", 1100, 2200};
  store->regions[2] = Region{"Last", 800, 4400};
  store->regions[3].firstSlot = 6000;
  store->regionCount = 3;
  const std::vector<std::uint8_t> full = encodeBinaryMap(*store, entry);
  ASSERT_EQ(full.size(), 7u + 4650u + 4u * 6000u);
  EXPECT_EQ(common::mbfToFloat(&full[4453 + 4 * 6000]), 1.5f);  // slot 6000 is the last of the table
  // The table ends at 4453 + 4 * 6001 = 28457 but the file has 28657 bytes, so the last 200 have
  // no slot behind them and must be zero.
  for (std::size_t i = 4453 + 4 * 6001; i < full.size(); ++i) EXPECT_EQ(full[i], 0) << i;
}

struct RefusedCase {
  const char* what;
  void (*spoil)(std::vector<std::uint8_t>& file);
};

TEST(BinaryMap, GivenAnImageThatDoesNotFitTheStoreWhenDecodedThenItIsRefusedAsABadFile) {
  // The sample has 6 regions and 56 used slots. Byte 4051 + 12 is the end entry, where 6002
  // exceeds the 6001 slots; 4051 + 10 is the start of region 5, where 60 lies past 56. Cutting 205
  // bytes takes the 204 behind the used slots and one byte of the last slot itself. At 3700 bytes
  // the file ends inside the count table.
  const RefusedCase cases[] = {
      {"201 regions", [](std::vector<std::uint8_t>& f) { common::writeMbf(201, &f[7]); }},
      {"a fractional region count", [](std::vector<std::uint8_t>& f) { common::writeMbf(2.5f, &f[7]); }},
      {"a negative region count", [](std::vector<std::uint8_t>& f) { common::writeMbf(-1, &f[7]); }},
      {"used slots beyond the table", [](std::vector<std::uint8_t>& f) { common::writeWord(&f[4051 + 12], 6002); }},
      {"a region past the used slots", [](std::vector<std::uint8_t>& f) { common::writeWord(&f[4051 + 10], 60); }},
      {"a point count above 1100", [](std::vector<std::uint8_t>& f) { common::writeWord(&f[3649], 1101); }},
      {"an image cut short", [](std::vector<std::uint8_t>& f) { f.resize(f.size() - 205); }},
      {"an image without its tables", [](std::vector<std::uint8_t>& f) { f.resize(3700); }},
  };
  Sample sample;
  const std::vector<std::uint8_t> good = encodeBinaryMap(sample.store(), sample.entry);
  for (const auto& c : cases) {
    std::vector<std::uint8_t> file = good;
    c.spoil(file);
    auto store = std::make_unique<RegionStore>();
    EXPECT_EQ(testing::ioErrorOf([&] { decodeBinaryImage(imageOf(file), *store, false); }), 62) << c.what;
  }
}

TEST(BinaryMap, GivenTheFirst3700BytesWhenDecodedNamesOnlyThenCountBoxAndNamesAreTaken) {
  Sample sample;
  std::vector<std::uint8_t> file = encodeBinaryMap(sample.store(), sample.entry);
  // The names end at byte 3649, so the shortened file still holds them whole, though not the
  // tables after them. The same kind of cut is refused when the flag is false.
  file.resize(7 + kNamesOnlyBytes);
  auto store = std::make_unique<RegionStore>();
  decodeBinaryImage(imageOf(file), *store, true);
  EXPECT_EQ(store->regionCount, 6);
  EXPECT_EQ(store->regions[5].name, "Grand Canal     ");
  EXPECT_EQ(store->xmax, sample.store().xmax);
  EXPECT_EQ(store->loadedMapFile, -1);
}

// The binary fixture is the sample map as Save writes it; KORVO_UPDATE_GOLDEN=1 writes it anew.
TEST(BinaryMap, GivenTheSampleMapWhenEncodedThenItMatchesTheSavedFixtureByteForByte) {
  Sample sample;
  const std::vector<std::uint8_t> file = encodeBinaryMap(sample.store(), sample.entry);
  const auto path = maptest::fixture("SAMPLE.MAb");
  if (const char* update = std::getenv("KORVO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    // The temporary stream closes at the end of this statement, so the read below sees the
    // finished file. In an update run the comparison is therefore with the bytes just written.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                static_cast<std::streamsize>(file.size()));
  }
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(saved, file);
}

}  // namespace
}  // namespace korvo::map
