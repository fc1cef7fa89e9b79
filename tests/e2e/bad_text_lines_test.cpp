// Text files of the workspace and of the user (ranges, class keys, data,
// legend texts, printer settings) holding what no line of theirs can: NUL
// bytes (a file of gigabytes of them, sparse) or a line longer than the
// format has. The reader stops at the first such line with "File Bad:" and
// the run goes on, instead of reading to the end of the file first.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kLoadSample = "<F9>LSAMPLE.MAA<Enter>Y\n";

// 16 GiB of NULs after `head`: the end is never reached by a reader that
// stops at the first NUL.
void writeNuls(const fs::path& path, const std::string& head) {
  std::ofstream(path, std::ios::binary) << head;
  fs::resize_file(path, std::uintmax_t{16} << 30);
}

struct BadTextCase {
  const char* test;
  const char* fileName;
  std::string head;  // the file's first bytes; NULs follow them unless `whole`
  bool whole;        // the file is the head alone
  std::string keys;
};

TEST(BadTextLines, GivenANulOrAnOverlongLineInATextFileWhenReadThenFileBadAtThatLine) {
  const std::string longTitle(300, 'A');
  const BadTextCase cases[] = {
      {"NulRanges", "BAD.ran", "", false, kLoadSample + "<F5>RLBAD<Enter>\n"},
      {"NulRangesAfterTwo", "BAD.ran", "100\r\n50\r\n", false, kLoadSample + "<F5>RLBAD<Enter>\n"},
      {"NulKey", "BAD.key", "", false, "<F8>LBAD<Enter>\n"},
      {"NulLegendTexts", "Korvo.txt", "5,\"T", false, ""},
      {"LongLegendTitle", "Korvo.txt", "5,\"" + longTitle + "\",\"x\",\"y\"\r\n", true, ""},
      {"NulPrinterSettings", "KORVOPRN.DRV", "\"PNG\",", false, kLoadSample + "<F2>S\n"},
      {"NulData", "SAMPLE.Dat", "\"A\",1\r\n\"B\",", false, kLoadSample + "<F5>FSAMPLE<Enter>\n<Enter>\n"},
      {"LongBlankRunData", "SAMPLE.Dat", "\"A\"," + std::string(300, ' ') + "1\r\n", true,
       kLoadSample + "<F5>FSAMPLE<Enter>\n<Enter>\n"},
  };
  for (const BadTextCase& c : cases) {
    SCOPED_TRACE(c.test);
    RunOptions options;
    options.keys = kStart + c.keys + "<Enter>\n<Esc>\n<dump after>\n";
    options.copyFixtures = {"maps/SAMPLE.MAA"};
    options.timeLimitSeconds = 60;
    options.beforeRun = [&](const fs::path& dir) {
      std::ofstream(dir / "SAMPLE.Fmt", std::ios::binary) << "NAME$\r\nPOP\r\n";
      if (c.whole) {
        std::ofstream(dir / c.fileName, std::ios::binary) << c.head;
      } else {
        writeNuls(dir / c.fileName, c.head);
      }
    };
    const RunResult result = runKorvo(std::string("BadText") + c.test, options);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_TRUE(tracedStartingWith(result, "prompt: File Bad:")) << result.trace;
    EXPECT_TRUE(traced(result, "exit: 0")) << result.trace;
  }
}

}  // namespace
}  // namespace korvo::e2e
