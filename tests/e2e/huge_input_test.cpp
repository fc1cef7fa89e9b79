// Files far larger than what they are read into: a comment file padded to
// gigabytes and a format file of millions of items. Under a limit on the
// program's memory each loads as the program reads it (the comments from
// the file's head, the listed fields from its first items) and the run goes
// on to its end, instead of ending on memory the read never needed. A key
// script of ten million keys is held in about twice its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/memory_block.h"
#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n<F9>LSAMPLE.MAA<Enter>Y\n";
constexpr int kMemoryLimitMiB = 256;

// A comment file whose first cell holds "A", padded (sparsely) to 3 GB.
void writeHugeComments(const fs::path& dir) {
  std::vector<std::uint8_t> cells(4440, 0);
  cells[0] = 'A';
  const std::vector<std::uint8_t> bytes = common::makeMemoryBlock(cells, 0xB800, 0);
  std::ofstream(dir / "HUGE.cmt", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  fs::resize_file(dir / "HUGE.cmt", std::uintmax_t{3} << 30);
}

// A format file of a text field, a numeric field, and 24 million empty items.
void writeHugeFormat(const fs::path& dir) {
  std::ofstream format(dir / "HUGE.Fmt", std::ios::binary);
  format << "NAME$,POPULATION";
  const std::string commas(1 << 20, ',');
  for (int i = 0; i < 24; ++i) format << commas;
  format << "\r\n";
  std::ofstream(dir / "HUGE.Dat", std::ios::binary) << "\"A\",1\r\n";
}

struct HugeCase {
  const char* test;
  void (*write)(const fs::path&);
  const char* keys;
  const char* shown;  // a text the dump after the load holds
};

TEST(HugeInput, GivenAFileFarLargerThanItsReaderTakesWhenLoadedUnderAMemoryLimitThenTheRunGoesOn) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer cannot run under a limit on the address space";
#endif
  const HugeCase cases[] = {
      {"HugeComments", writeHugeComments, "<F6>CLHUGE<Enter>\n<F6>CD\n<dump after>\n", nullptr},
      {"HugeFormat", writeHugeFormat, "<F5>FHUGE<Enter>\n<dump after>\n<Esc>\n", "POPULATION"},
  };
  for (const HugeCase& c : cases) {
    SCOPED_TRACE(c.test);
    RunOptions options;
    options.keys = kStart + c.keys;
    options.copyFixtures = {"maps/SAMPLE.MAA"};
    options.addressSpaceLimitMiB = kMemoryLimitMiB;
    options.timeLimitSeconds = 120;
    options.beforeRun = c.write;
    const RunResult result = runKorvo(c.test, options);
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_TRUE(traced(result, "exit: 0")) << result.trace;
    EXPECT_FALSE(traced(result, "File Bad")) << result.trace;
    if (c.shown == nullptr) continue;
    const std::vector<std::string> rows = dumpRows(result, "after");
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                            [&](const std::string& row) { return row.find(c.shown) != std::string::npos; }));
  }
}

TEST(HugeInput, GivenAKeyScriptOfTenMillionKeysWhenRunUnderAMemoryLimitThenItIsHeldCompactly) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer cannot run under a limit on the address space";
#endif
  // Quit comes first; the ten million keys after it are read with the script
  // at the start and never typed.
  std::string keys = "<Enter><Enter><Enter><Enter><Enter><Enter>\n<F10>Y\n";
  const std::string line = [] {
    std::string arrows;
    for (int i = 0; i < 1000; ++i) arrows += "<Up>";
    return arrows + "\n";
  }();
  keys.reserve(keys.size() + 10000 * line.size());
  for (int i = 0; i < 10000; ++i) keys += line;
  RunOptions options;
  options.keys = std::move(keys);
  options.trace = false;
  options.addressSpaceLimitMiB = kMemoryLimitMiB;
  options.timeLimitSeconds = 120;
  const RunResult result = runKorvo("HugeKeyScript", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
}

}  // namespace
}  // namespace korvo::e2e
