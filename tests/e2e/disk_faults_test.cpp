// The disk fails under the program: full, read-only. Every save shows the
// handler's message, the program goes on, and no file is left half written or
// empty where the old one stood.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "e2e/e2e_support.h"
#include "e2e/small_disk.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kLoadSample = "<F9>LSAMPLE.MAA<Enter>Y\n";
constexpr std::size_t kDiskBytes = 256 * 1024;

// Old versions of every file the saves below write, each unlike what the save
// would put there.
std::map<std::string, std::string> oldFiles() {
  return {{"SAMPLE.MAb", std::string(9000, 'b')},
          {"VIEW.Zoo", " 1             2             3             4 \r\n"},
          {"PIC.pic", std::string(3000, 'p')}};
}

// The working directory's files and their bytes, the filler of the disk aside.
std::map<std::string, std::string> filesIn(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name != "FILLER.BIN") files[name] = readFile(entry.path());
  }
  return files;
}

// The three saves of the map screen: the binary map (F9), the zoom file (F3),
// the picture (F4), each over an old file.
const std::string kSaveEverything = "<F9>S\n<Enter>\n<F3>SVIEW<Enter>Y\n<Enter>\n<F4>SPIC<Enter>Y\n<Enter>\n";

struct DiskRun {
  RunResult result;
  std::map<std::string, std::string> before;
};

DiskRun runOnSmallDisk(const std::string& testName, SmallDisk& disk, const std::string& keys,
                       std::map<std::string, std::string> files, bool readOnly) {
  RunOptions options;
  options.keys = keys;
  options.copyFixtures = {"maps/SAMPLE.MAA"};
  options.files = std::move(files);
  options.prepareWorkDir = [&](const fs::path& dir) { disk.mountAt(dir); };
  DiskRun run;
  options.beforeRun = [&](const fs::path& dir) {
    run.before = filesIn(dir);
    if (readOnly) {
      disk.makeReadOnly();
    } else {
      disk.fillLeaving(0);
    }
  };
  run.result = runKorvo(testName, options);
  return run;
}

TEST(DiskFaults, GivenAFullDiskWhenTheMapViewAndPictureAreSavedThenEachShowsDiskFullAndTheOldFilesStay) {
  SmallDisk disk(kDiskBytes);
  const DiskRun run =
      runOnSmallDisk("DiskFullSaves", disk, kStart + kLoadSample + kSaveEverything, oldFiles(), false);
  if (!disk.mounted) GTEST_SKIP() << "a small disk needs root";
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.output;
  EXPECT_EQ(traceCount(run.result, "prompt: Disk Full. Press Enter"), 3) << run.result.trace;
  EXPECT_EQ(filesIn(run.result.workDir), run.before);
}

TEST(DiskFaults, GivenAFullDiskWithoutWorkspaceFilesWhenQuitThenNoEmptyWorkspaceFileAppears) {
  SmallDisk disk(kDiskBytes);
  const DiskRun run = runOnSmallDisk("DiskFullQuit", disk, kStart + "<F10>Y\n<Enter>\n", {}, false);
  if (!disk.mounted) GTEST_SKIP() << "a small disk needs root";
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.output;
  EXPECT_TRUE(traced(run.result, "prompt: Disk Full. Press Enter")) << run.result.trace;
  // Quit went back to the loop; nothing came of it.
  EXPECT_EQ(filesIn(run.result.workDir), run.before);
}

TEST(DiskFaults, GivenAReadOnlyDiskWhenSavedAndQuitThenWriteProtectedIsAskedAndNothingChanges) {
  SmallDisk disk(kDiskBytes);
  const std::string keys = kStart + kLoadSample + "<F3>SVIEW<Enter>Y\nA\n<F9>S\nA\n<F10>Y\nA\n";
  const DiskRun run = runOnSmallDisk("DiskReadOnly", disk, keys, oldFiles(), true);
  if (!disk.mounted) GTEST_SKIP() << "a small disk needs root";
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.output;
  EXPECT_EQ(traceCount(run.result, "prompt: Disk Write Protected. Retry or Abort?"), 3) << run.result.trace;
  EXPECT_EQ(filesIn(run.result.workDir), run.before);
}

// Retry saves again: on a disk still read-only the message comes again, and
// nothing is written.
TEST(DiskFaults, GivenAReadOnlyDiskWhenASaveIsRetriedThenItIsTriedAgainAndWriteProtectedIsAskedAgain) {
  SmallDisk disk(kDiskBytes);
  const std::string keys = kStart + kLoadSample + "<F3>SVIEW<Enter>Y\nR\nR\nA\n<F9>S\nR\nA\n";
  const DiskRun run = runOnSmallDisk("DiskReadOnlyRetry", disk, keys, oldFiles(), true);
  if (!disk.mounted) GTEST_SKIP() << "a small disk needs root";
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.output;
  EXPECT_EQ(traceCount(run.result, "prompt: Disk Write Protected. Retry or Abort?"), 5) << run.result.trace;
  EXPECT_EQ(filesIn(run.result.workDir), run.before);
}

// A file-size limit stands for a full disk without root: the binary map
// (some 5 KB) and the picture (some 16 KB) do not fit under 4 KB, the zoom
// file and the workspace files of Quit do (as does the run's trace, short
// for these few commands).
TEST(DiskFaults, GivenAFileSizeLimitWhenTheMapAndPictureAreSavedThenDiskFullTheOldFilesStayAndSmallFilesAreWritten) {
  RunOptions options;
  options.keys = kStart + kLoadSample + "<F9>S\n<Enter>\n<F4>SPIC<Enter>Y\n<Enter>\n<F3>SVIEW<Enter>Y\n<F10>Y\n";
  options.copyFixtures = {"maps/SAMPLE.MAA"};
  options.files = oldFiles();
  options.fileSizeLimitBytes = 4096;
  std::map<std::string, std::string> before;
  options.beforeRun = [&](const fs::path& dir) { before = filesIn(dir); };
  const RunResult result = runKorvo("FileSizeLimit", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_EQ(traceCount(result, "prompt: Disk Full. Press Enter"), 2) << result.trace;
  EXPECT_TRUE(traced(result, "exit: 0")) << result.trace;
  auto after = filesIn(result.workDir);
  for (const char* name : {"SAMPLE.MAb", "PIC.pic"}) EXPECT_EQ(after[name], before[name]) << name;
  EXPECT_NE(after["VIEW.Zoo"], before["VIEW.Zoo"]);
  for (const char* name : {"VIEW.Zoo", "korvobin.win", "Korvo.txt", "Korvo.ran", "Korvo.key"}) {
    EXPECT_FALSE(after[name].empty()) << name;
    after.erase(name);
    before.erase(name);
  }
  EXPECT_EQ(after, before);  // no file left half written beside them
}

// A drive whose directory is gone: every try is "Disk Not Ready." until Abort.
TEST(DiskFaults, GivenAMissingDriveWhenAZoomIsSavedThereThenDiskNotReadyIsAskedUntilAbort) {
  RunOptions options;
  options.keys = kStart + kLoadSample + "<F3>SA:VIEW<Enter>\nR\nR\nA\n<F9>LA:SAMPLE.MAA<Enter>A\n<Esc>\n";
  options.copyFixtures = {"maps/SAMPLE.MAA"};
  options.extraArguments = {"--drive", "A=no-such-drive-directory"};
  const RunResult result = runKorvo("DiskMissingDrive", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_EQ(traceCount(result, "prompt: Disk Not Ready. Retry or Abort?"), 4) << result.trace;
  EXPECT_TRUE(traced(result, "exit: 0"));
}

}  // namespace
}  // namespace korvo::e2e
