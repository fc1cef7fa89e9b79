/*
 * Checks that region values survive a sort: they are saved, sorted in place, and restored to
 * region order. Up to 2500 regions the copy fits in the upper part of the value array itself; from
 * 2501 on a backup file is written as well. The calls must come in the order save, sort, restore,
 * with the same region count for saving and restoring. A descending fill lets a restore that did
 * nothing be noticed.
 */
#include "thematic/value_backup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "common/memory_block.h"
#include "support/fake_session.h"

namespace korvo::thematic {
namespace {

// Region 0 gets the largest value and the last region 0.5, all different, so sorting reverses
// them. Multiples of one half are exact in a float, which allows the comparison with ==.
void fillDescendingRegionValues(ValueArray& values, int regionCount) {
  for (int r = 0; r < regionCount; ++r) putValue(values, static_cast<float>(regionCount - r) * 0.5f, r);
}

// The assertion leaves this helper at the first wrong region, so one bad restore does not report
// thousands of failures.
void expectRegionOrder(const ValueArray& values, int regionCount) {
  for (int r = 0; r < regionCount; ++r) {
    ASSERT_EQ(getValue(values, r), static_cast<float>(regionCount - r) * 0.5f) << "region " << r;
  }
}

std::filesystem::path backupPath(const testing::FakeSession& fake) {
  return fake.machine.files.options().workingDir / std::string(kBackupFileName);
}

struct BackupCase {
  int regions;
  bool usesFile;
};

TEST(ValueBackupTest, GivenSortedValuesWhenRestoredThenEveryRegionHasItsValueAgain) {
  // 2500 and 2501 stand on either side of the limit between array and file.
  const BackupCase cases[] = {{1, false}, {2500, false}, {2501, true}, {5000, true}};
  for (const auto& c : cases) {
    testing::FakeSession fake("value_backup_" + std::to_string(c.regions));
    auto& values = fake.session.thematic.values;
    fillDescendingRegionValues(values, c.regions);
    saveBackup(fake.session, c.regions);
    sortValues(values, c.regions - 1);
    // Shows that the sort really moved the values: with 2500 regions, index 0 held 1250 before.
    EXPECT_EQ(getValue(values, 0), 0.5f);
    restoreBackup(fake.session, c.regions);
    expectRegionOrder(values, c.regions);
    // Checked after the restore, so it also shows that restoring leaves the file in place.
    EXPECT_EQ(std::filesystem::exists(backupPath(fake)), c.usesFile) << c.regions;
  }
}

TEST(ValueBackupTest, GivenAMapAbove2500RegionsThenTheFileIsAMemoryBlockOfFourBytesPerRegion) {
  testing::FakeSession fake("value_backup_file");
  auto& values = fake.session.thematic.values;
  fillDescendingRegionValues(values, 2501);
  saveBackup(fake.session, 2501);
  const auto bytes = fake.machine.files.readFile(kBackupFileName);
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), common::kMemoryBlockHeaderBytes + 4 * 2501);
  const auto header = common::readMemoryBlockHeader(*bytes);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->offset, 0);
  // The length counts the data alone, without the header: 4 * 2501 = 10004 bytes.
  EXPECT_EQ(header->length, 4 * 2501);
  float first = 0;
  // Copied rather than cast, since a position inside a byte vector need not be aligned for a
  // float. Region 0 holds 1250.5.
  std::memcpy(&first, bytes->data() + common::kMemoryBlockHeaderBytes, 4);
  EXPECT_EQ(first, 2501 * 0.5f);
}

TEST(ValueBackupTest, GivenTheBackupFileGoneWhenRestoredThenTheValuesAreNotLost) {
  testing::FakeSession fake("value_backup_lost");
  auto& values = fake.session.thematic.values;
  fillDescendingRegionValues(values, 3000);
  saveBackup(fake.session, 3000);
  sortValues(values, 2999);
  // The array is sorted by now and the file is gone, so the restore must have another source for
  // the region order.
  std::filesystem::remove(backupPath(fake));
  restoreBackup(fake.session, 3000);
  expectRegionOrder(values, 3000);
}

TEST(ValueBackupTest, InArrayBackupCopiesTheRegionsIntoTheUpperHalf) {
  ValueArray values;
  for (int i = 0; i < 2500; ++i) putValue(values, static_cast<float>(i), i);
  saveBackupInArray(values, 2500);
  // Region r is copied to index 2500 + r, which makes 4999 the last index written.
  EXPECT_EQ(getValue(values, 2500 + 2499), 2499.0f);
  EXPECT_EQ(getValue(values, 2500 + 7), 7.0f);
  EXPECT_EQ(getValue(values, 5001), kNoDataMarker);  // nothing past the copy
}

}  // namespace
}  // namespace korvo::thematic
