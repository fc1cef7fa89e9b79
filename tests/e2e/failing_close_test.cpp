// Every save whose last step fails: the file is closed (its last bytes
// written, flushed to the disk) and the close fails, as on a full disk or a
// network drive over its quota. The handler shows "Disk Full.", the program
// goes on, and no file of the save appears.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kLoadGrid = "<F9>LGRID.MAA<Enter>N\n";
const std::string kLoadData = "<F5>FGRID<Enter>\n<Enter>\n";

struct SaveCase {
  const char* what;
  std::string keys;      // the save, and Enter for its message
  const char* written;   // the file the save would have written
};

std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

TEST(FailingClose, GivenEverySaveWhenClosingItsFileFailsThenDiskFullShowsTheProgramGoesOnAndNoFileAppears) {
  const SaveCase cases[] = {
      {"binary map", "<F9>S\n<Enter>\n", "GRID.MAb"},
      {"zoom", "<F3>SVIEW<Enter>\n<Enter>\n", "VIEW.Zoo"},
      {"picture", "<F4>SPIC<Enter>\n<Enter>\n", "PIC.pic"},
      {"comments", "<CtrlHome><CtrlEnd>A note\n<F6>CSNOTES<Enter>\n<Enter>\n", "NOTES.cmt"},
      {"hatch key", "<F8>SMINE<Enter>\n<Enter>\n", "MINE.key"},
      {"ranges", kLoadData + "<F5>RSMINE<Enter>\n<Enter>\n", "MINE.ran"},
      {"plot", "<F2>PPLOT<Enter>\n<Enter>\n", "PLOT.Plt"},
      {"screen dump", "<F2>S\n<Enter>\n", "Dump01.Png"},
      {"quit", "<F10>Y\n<Enter>\n", "Korvo.txt"},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    RunOptions options;
    // The loop goes on after the failed save: a view saved after it is there.
    options.keys = kStart + kLoadGrid + c.keys + "<F3>SAFTER<Enter>\n";
    options.sampleWorkspace = true;
    options.copyFixtures = {"symbols/GRID.MAA", "symbols/GRID.Fmt", "symbols/GRID.Dat"};
    options.copyData = {"KORVOPRN.DRV"};
    options.failingClose = ENOSPC;
    options.failingCloseNames = ".korvo-*.tmp";
    std::set<std::string> before;
    options.beforeRun = [&](const fs::path& dir) {
      fs::remove(dir / "Korvo.txt");
      before = namesIn(dir);
    };
    const RunResult result = runKorvo(std::string("FailingClose_") + c.what, options);
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_EQ(traceCount(result, "prompt: Disk Full. Press Enter"), 2) << result.trace;
    EXPECT_TRUE(traced(result, "exit: 0")) << result.trace;
    EXPECT_EQ(namesIn(result.workDir), before);  // nothing written, no temporary left
    EXPECT_FALSE(fs::exists(result.workDir / c.written));
  }
}

}  // namespace
}  // namespace korvo::e2e
