/*
 * Checks three small helpers: memory blocks written with a header and copied back within bounds,
 * bit sets kept in 16-bit words, and a sum of a name's codes modulo 256. The block tests build a
 * file in memory and feed the same bytes to the header reader and the copier.
 */
#include "common/memory_block.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "common/bit_set.h"
#include "common/name_check.h"

namespace korvo::common {
namespace {

TEST(MemoryBlockTest, WrittenBlockReadsBackWithItsHeader) {
  const std::vector<std::uint8_t> data = {1, 2, 3, 4, 5};
  const auto file = makeMemoryBlock(data, 0xB800, 0);
  // Seven header bytes and the five data bytes.
  ASSERT_EQ(file.size(), 12u);
  EXPECT_EQ(file[0], 0xFD);
  const auto header = readMemoryBlockHeader(file);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->segment, 0xB800);
  EXPECT_EQ(header->length, 5);
  std::array<std::uint8_t, 5> out{};
  EXPECT_EQ(copyMemoryBlock(file, out), 5u);
  EXPECT_EQ(out[4], 5);
}

TEST(MemoryBlockTest, CopyNeverPassesTheFileTheHeaderTheDestinationOrTheLimit) {
  std::vector<std::uint8_t> file = {0xFD, 0, 0, 0, 0, 100, 0, 9, 9, 9};  // claims 100, holds 3
  std::array<std::uint8_t, 8> wide{};
  EXPECT_EQ(copyMemoryBlock(file, wide), 3u);
  std::array<std::uint8_t, 2> narrow{};
  EXPECT_EQ(copyMemoryBlock(file, narrow), 2u);
  EXPECT_EQ(copyMemoryBlock(file, wide, 1), 1u);
  // With another first byte the file is no memory block, and nothing is copied although the data
  // is there.
  file[0] = 0xFE;
  EXPECT_EQ(copyMemoryBlock(file, wide), 0u);
  EXPECT_FALSE(readMemoryBlockHeader(std::vector<std::uint8_t>{0xFD, 0, 0}));
}

TEST(BitSetTest, BitZeroIsTheTopBitOfTheFirstWord) {
  EXPECT_EQ(standardBitMasks()[0], 32768);
  EXPECT_EQ(standardBitMasks()[15], 1);
  BitSet set(20);
  set.set(0);
  set.set(17);
  EXPECT_EQ(set.words()[0], 32768);
  // Bit 17 is bit 1 of the second word: 32768 >> 1 = 16384.
  EXPECT_EQ(set.words()[1], 16384);
  EXPECT_TRUE(set.test(17));
  EXPECT_FALSE(set.test(16));
  set.setAll(true);
  EXPECT_EQ(set.words()[1], 0xF000);  // bits past the end stay clear
  set.set(25);                        // out of range: ignored
  EXPECT_FALSE(set.test(25));
}

TEST(NameCheckTest, BlanksCountZeroAndSmallLettersCountAsCapitals) {
  // The sum of the capitals' codes: 65 + 66 = 131.
  EXPECT_EQ(nameCheck("AB"), 131);
  EXPECT_EQ(nameCheck("ab  "), 131);
  EXPECT_EQ(nameCheck(""), 0);
  EXPECT_EQ(nameCheck("ZZZZ"), (90 * 4) % 256);
  EXPECT_EQ(nameCheck("Ohio            "), nameCheck("OHIO"));
  EXPECT_EQ(nameCheck("\x84z"), (0x84 + 'Z') % 256);  // a code page 437 letter counts as its byte
}

}  // namespace
}  // namespace korvo::common
