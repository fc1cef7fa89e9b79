// Short reads under a map load in the program: reads of a few bytes load the
// same map; a read that fails after short reads shows the handler's message
// (Retry or Abort), loads no map, and F9 asks for a name again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "map/map_commands.h"
#include "platform/short_reads.h"
#include "support/fake_session.h"
#include "support/trace_reader.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;
using korvo::testing::shortReads;

struct Loaded {
  int mapFiles = 0;
  int regions = 0;
  long cutReads = 0;
  std::vector<std::string> trace;
};

// F9 Load of SAMPLE.MAA, not lat-long; Esc at any further question.
Loaded loadSample(const std::string& name, std::size_t mostBytes, long callsBeforeFailure, const std::string& keys) {
  korvo::testing::FakeSession fake(name);
  const fs::path dir = fake.machine.files.options().workingDir;
  fs::copy_file(fs::path(KORVO_FIXTURES) / "maps/SAMPLE.MAA", dir / "SAMPLE.MAA");
  const fs::path tracePath = korvo::testing::openTrace(fake);
  fake.host.typeKeys(keys);
  fake.host.keys.push_back(platform::Key::typed(27));
  shortReads = {mostBytes, callsBeforeFailure, 0};
  map::mapFileCommand(fake.session);
  const long cutReads = shortReads.cutCalls;
  shortReads = {};
  Loaded loaded{fake.session.map.mapSet.mapFileCount, fake.session.map.mapSet.globalRegionCount, cutReads,
                korvo::testing::traceLines(tracePath)};
  fs::remove_all(dir);
  return loaded;
}

TEST(ShortReadSession, GivenReadsOfAFewBytesWhenAMapIsLoadedThenItIsTheSameMap) {
  const Loaded whole = loadSample("short-read-whole", 0, -1, "LSAMPLE.MAA\rN\r");
  ASSERT_EQ(whole.mapFiles, 1);
  ASSERT_GT(whole.regions, 0);
  for (const std::size_t most : {1u, 3u}) {
    SCOPED_TRACE(most);
    const Loaded cut = loadSample("short-read-cut", most, -1, "LSAMPLE.MAA\rN\r");
    EXPECT_GT(cut.cutReads, 100);
    EXPECT_EQ(cut.mapFiles, 1);
    EXPECT_EQ(cut.regions, whole.regions);
    EXPECT_EQ(std::count_if(cut.trace.begin(), cut.trace.end(), [](const std::string& line) { return line.starts_with("error:"); }), 0);
  }
}

TEST(ShortReadSession, GivenAReadFailingAfterShortReadsWhenAMapIsLoadedThenTheMessageShowsAndNoMapIsLoaded) {
  // "A" aborts at the handler's question.
  const Loaded failed = loadSample("short-read-failing", 3, 60, "LSAMPLE.MAA\rNA");
  EXPECT_EQ(korvo::testing::countLines(failed.trace, "prompt: Disk Media Error. Retry or Abort?"), 1);
  EXPECT_GT(failed.cutReads, 0);
  EXPECT_EQ(failed.mapFiles, 0);
  EXPECT_EQ(korvo::testing::countLines(failed.trace, "prompt: Enter File Name (and ext):"), 2);  // asked again
}

}  // namespace
}  // namespace korvo::e2e
