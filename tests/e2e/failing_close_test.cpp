// Every save whose last step fails: the file is closed (its last bytes
// written, flushed to the disk) and the close fails, as on a full disk or a
// network drive over its quota. The handler shows "Disk Full.", the program
// goes on, no file of the save appears and the old file stays as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "e2e/e2e_support.h"
#include "support/scratch_directory.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kLoadGrid = "<F9>LGRID.MAA<Enter>N\n";
const std::string kLoadData = "<F5>FGRID<Enter>\n<Enter>\n";

struct SaveCase {
  const char* what;
  std::string keys;  // the save, and Enter for its message
  std::map<std::string, std::string> oldFiles;
};

std::map<std::string, std::string> filesIn(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) files[entry.path().filename().string()] = readFile(entry.path());
  return files;
}

TEST(FailingClose, GivenEverySaveWhenClosingItsFileFailsThenDiskFullShowsTheProgramGoesOnAndNoFileChanges) {
  const SaveCase cases[] = {
      {"binary map", "<F9>S\n<Enter>\n", {}},
      {"zoom", "<F3>SVIEW<Enter>\n<Enter>\n", {}},
      {"picture", "<F4>SPIC<Enter>\n<Enter>\n", {}},
      {"comments", "<CtrlHome><CtrlEnd>A note\n<F6>CSNOTES<Enter>\n<Enter>\n", {}},
      {"hatch key", "<F8>SMINE<Enter>\n<Enter>\n", {}},
      {"ranges", kLoadData + "<F5>RSMINE<Enter>\n<Enter>\n", {}},
      // A plot reads the keys typed during it (looking for Escape): the message's Enter waits.
      {"plot", "<F2>PPLOT<Enter><wait>\n<Enter>\n", {}},
      {"plot over an old one", "<F2>PPLOT<Enter>Y<wait>\n<Enter>\n", {{"PLOT.Plt", "in;\r\nsp1;\r\n"}}},
      {"screen dump", "<F2>S\n<Enter>\n", {}},
      {"quit", "<F10>Y\n<Enter>\n", {}},
  };
  // A plot reads the keys typed during it, looking for Escape: its cases
  // wait for it to end before the message's Enter.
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
    options.files = c.oldFiles;
    std::map<std::string, std::string> before;
    options.beforeRun = [&](const fs::path& dir) { before = filesIn(dir); };
    const RunResult result = runKorvo(std::string("FailingClose_") + c.what, options);
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_EQ(traceCount(result, "prompt: Disk Full. Press Enter"), 2) << result.trace;
    EXPECT_TRUE(traced(result, "exit: 0")) << result.trace;
    EXPECT_TRUE(filesIn(result.workDir) == before);  // nothing written, no temporary left
  }
}

// A printer whose path is a file: the closing of the port fails after its
// bytes went out, as the file's disk fills. The handler has its word, and the
// program goes on.
TEST(FailingClose, GivenAPrinterWhoseClosingFailsWhenTheTextScreenIsPrintedThenTheHandlerSaysSo) {
  const fs::path printer = testing::scratchDirectory("failing_printer") / "lpt1.out";
  RunOptions options;
  options.keys = kStart + "<F2>S\n<Enter>\n<F3>\n";
  options.extraArguments = {"--lpt1", printer.string()};
  options.failingClose = ENOSPC;
  options.failingCloseNames = "lpt1.out";
  const RunResult result = runKorvo("FailingClosePrinter", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_TRUE(traced(result, "error: 27")) << result.trace;
  EXPECT_TRUE(traced(result, "prompt: Is Plotter on? Press Enter")) << result.trace;
  EXPECT_TRUE(traced(result, "exit: 0")) << result.trace;
  EXPECT_FALSE(readFile(printer).empty());  // the rows went out before the closing failed
}

}  // namespace
}  // namespace korvo::e2e
