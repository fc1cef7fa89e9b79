#pragma once
// The backup that brings the regions' values back into region order after
// the statistics have sorted the value array (only values are moved by the
// sort; nothing records which region a value came from).
//
// A map of up to 2500 regions is backed up in the idle upper half of the
// array: entries 2500 to 2500 + n hold entries 0 to n. A larger map is backed
// up through the file "KorvoVal.Tmp" in the working directory, a memory-block
// file of the entries 0 to n - 1, 4 bytes each (little-endian single reals,
// the program's own format: only the program reads the file back).
#include "session/session.h"

namespace korvo::thematic {

inline constexpr int kInArrayBackupRegions = 2500;
inline constexpr std::string_view kBackupFileName = "KorvoVal.Tmp";

// The in-array backup of a map of at most 2500 regions (pure).
void saveBackupInArray(ValueArray& values, int regionCount);
void restoreBackupFromArray(ValueArray& values, int regionCount);

// The memory-block image of "KorvoVal.Tmp" for entries 0 to regionCount - 1.
std::vector<std::uint8_t> backupFileImage(const ValueArray& values, int regionCount);

// Save backup(n) before the statistics sort anything; Restore backup(n) after
// each sort. Above 2500 regions the file is written and read back (the block
// loader answers a drive that is not ready with its own prompts); a copy is
// also kept in memory, so that a file that could not be written or read back
// whole does not lose the regions' values.
// The file is read back only when this Assign wrote it whole: a file left by
// an earlier Assign, an earlier load or an earlier run is never read.
void saveBackup(Session& session, int regionCount);
void restoreBackup(Session& session, int regionCount);

// When the program ends: the file goes, once the program has written one.
void removeBackupFile(Session& session) noexcept;

}  // namespace korvo::thematic
