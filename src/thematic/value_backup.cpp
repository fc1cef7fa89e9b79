/*
 * Keeps the regions' values safe while the statistics sort the array, by one of two ways that the
 * region count chooses. saveBackup and restoreBackup must be given the same count, since each
 * chooses the way anew from it. Up to kInArrayBackupRegions the values go to the array's upper
 * part; above that they go first to session.thematic.backupCopy and then to the file.
 * backupFileWhole carries the outcome of the write to the restore, which otherwise falls back on
 * the copy, and backupFileMade tells removeBackupFile whether to act.
 */
#include "thematic/value_backup.h"

#include <algorithm>
#include <cstring>

#include "common/memory_block.h"
#include "shell/block_loader.h"
#include "shell/errors.h"

namespace korvo::thematic {

namespace {

constexpr int kBytesPerEntry = 4;
constexpr std::uint16_t kArraySegment = 0x7000;  // any value: readers ignore it

int clampedCount(int regionCount) { return std::clamp(regionCount, 0, kValueArrayEntries); }

}  // namespace

void saveBackupInArray(ValueArray& values, int regionCount) {
  for (int i = 0; i <= regionCount && kInArrayBackupRegions + i < kValueArrayEntries; ++i) {
    putValue(values, getValue(values, i), kInArrayBackupRegions + i);
  }
}

void restoreBackupFromArray(ValueArray& values, int regionCount) {
  for (int i = 0; i <= regionCount && kInArrayBackupRegions + i < kValueArrayEntries; ++i) {
    putValue(values, getValue(values, kInArrayBackupRegions + i), i);
  }
}

std::vector<std::uint8_t> backupFileImage(const ValueArray& values, int regionCount) {
  const int count = clampedCount(regionCount);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count) * kBytesPerEntry);
  std::memcpy(bytes.data(), values.entries.data(), bytes.size());
  return common::makeMemoryBlock(bytes, kArraySegment, 0);
}

void saveBackup(Session& session, int regionCount) {
  auto& values = session.thematic.values;
  if (regionCount <= kInArrayBackupRegions) {
    saveBackupInArray(values, regionCount);
    return;
  }
  const int count = clampedCount(regionCount);
  auto& state = session.thematic;
  state.backupCopy.assign(values.entries.begin(), values.entries.begin() + count);
  state.backupFileWhole = false;
  // Set before the write is tried, so that a file left half written is removed at the end too.
  state.backupFileMade = true;
  shell::runRoutine(session, kBackupFileName, [&] {
    session.machine.files.writeScratchFile(kBackupFileName, backupFileImage(values, count));
    // Reached only when the write returns normally: an exception leaves the flag false, and the
    // restore then uses the copy.
    state.backupFileWhole = true;
  });
}

void restoreBackup(Session& session, int regionCount) {
  auto& values = session.thematic.values;
  if (regionCount <= kInArrayBackupRegions) {
    restoreBackupFromArray(values, regionCount);
    return;
  }
  const int count = clampedCount(regionCount);
  // A file this Assign did not write whole holds another variable's values,
  // or another load's: only the copy in memory is this one's.
  if (session.thematic.backupFileWhole) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count) * kBytesPerEntry);
    const auto read = shell::loadBlock(session, kBackupFileName, bytes);
    // For 3000 regions the whole is 3000 * 4 = 12000 bytes; a shorter read puts nothing into the
    // array.
    if (read && *read == bytes.size()) {
      std::memcpy(values.entries.data(), bytes.data(), bytes.size());
      return;
    }
  }
  // The file is missing, short or not this Assign's: the copy in memory
  // brings the values back.
  const auto& copy = session.thematic.backupCopy;
  std::copy(copy.begin(), copy.end(), values.entries.begin());
}

void removeBackupFile(Session& session) noexcept {
  if (session.thematic.backupFileMade) session.machine.files.removeFile(kBackupFileName);
}

}  // namespace korvo::thematic
