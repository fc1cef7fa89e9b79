// The values' backup of a map above 2500 regions ("KorvoVal.Tmp") when the
// file cannot be written: an old file (another variable's, another run's) is
// never read back, the values come from memory, and the program leaves no
// such file behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/memory_block.h"
#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
constexpr int kRegions = 2600;
constexpr int kRegionsPerFile = 200;

// 2600 point regions in 13 map files; variable A is the region's number,
// B a million more.
RunOptions bigMapWithTwoVariables() {
  RunOptions options;
  std::string list, data;
  for (int file = 0; file < kRegions / kRegionsPerFile; ++file) {
    const std::string name = "PART" + std::to_string(file) + ".MAA";
    list += name + "\r\n";
    std::string map;
    for (int i = 0; i < kRegionsPerFile; ++i) {
      const int r = file * kRegionsPerFile + i;
      map += "\"R" + std::to_string(r) + "\",1\r\n" + std::to_string(r % 50) + ".5," + std::to_string(r / 50) + ".5\r\n";
      data += std::to_string(r) + "," + std::to_string(1000000 + r) + "\r\n";
    }
    options.files[name] = map;
  }
  options.files["BIG.MAL"] = list;
  options.files["BIG.Fmt"] = "A,B\r\n";
  options.files["BIG.Dat"] = data;
  options.copyData = {"sample/korvobin.win"};
  return options;
}

// The backup an Assign of variable A would have left.
std::string backupOfVariableA() {
  std::vector<std::uint8_t> values(4 * kRegions);
  for (int r = 0; r < kRegions; ++r) {
    const float value = static_cast<float>(r);
    std::memcpy(values.data() + 4 * r, &value, 4);
  }
  const auto block = common::makeMemoryBlock(values, 0x7000, 0);
  return {block.begin(), block.end()};
}

TEST(ValueBackup, GivenAnOldBackupFileWhenTheBackupCannotBeWrittenThenAssignKeepsTheChosenVariablesValues) {
  RunOptions options = bigMapWithTwoVariables();
  options.files["KorvoVal.Tmp"] = backupOfVariableA();
  // Variable B; Assign twice, each time past the message of the failed backup.
  options.keys = kStart + "<F9>LBIG.MAL<Enter>N\n<F5>FBIG<Enter>\n<Down><Enter>\n" +
                 "<F5>RA\n<Enter>\n<F5>RA\n<Enter>\n<dump stats>\n";
  options.failingClose = ENOSPC;
  const RunResult result = runKorvo("ValueBackupOldFile", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_EQ(traceCount(result, "prompt: Disk Full. Press Enter"), 2) << result.trace;
  EXPECT_FALSE(traced(result, "file: read KorvoVal.Tmp")) << result.trace;
  const auto rows = dumpRows(result, "stats");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[14].find("Maximum : 1002599"), std::string::npos) << rows[14];
  EXPECT_NE(rows[14].find("Min. : 1000000"), std::string::npos) << rows[14];
  // The old file went with the program.
  EXPECT_FALSE(std::filesystem::exists(result.workDir / "KorvoVal.Tmp"));
}

}  // namespace
}  // namespace korvo::e2e
