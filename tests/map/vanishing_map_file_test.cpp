// A map file that is there when its name is checked and gone (or replaced by
// a FIFO) when the load opens it: the handler's message, no map, and F9 asks
// for a name again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "map/map_commands.h"
#include "support/fake_session.h"
#include "support/trace_reader.h"

namespace korvo::map {
namespace {

namespace fs = std::filesystem;

struct VanishCase {
  const char* what;
  std::function<void(const fs::path&)> change;
  std::string message;
};

TEST(VanishingMapFile, GivenTheMapFileGoneOrReplacedAfterItsProbeWhenLoadedThenTheMessageShowsAndNoMapIsLoaded) {
  const VanishCase cases[] = {
      {"removed", [](const fs::path& file) { fs::remove(file); }, "prompt: Not Found:SAMPLE.MAA Press Enter"},
      {"replaced by a FIFO",
       [](const fs::path& file) {
         fs::remove(file);
         ::mkfifo(file.c_str(), 0644);
       },
       "prompt: File Bad:SAMPLE.MAA Press Enter"},
  };
  for (const VanishCase& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ChangingHost host;
    platform::Machine machine(host, testing::testFileOptions(std::string("vanishing_") + c.what[0]));
    Session session(machine);
    const fs::path dir = machine.files.options().workingDir;
    fs::copy_file(fs::path(KORVO_FIXTURES) / "maps/SAMPLE.MAA", dir / "SAMPLE.MAA");
    const fs::path tracePath = dir / "trace.txt";
    machine.trace.open(tracePath.string());
    // "L", the name, then the lat-long answer: the file goes when that answer is polled.
    host.typeKeys("LSAMPLE.MAA\rY\r");
    host.keys.push_back(platform::Key::typed(27));
    host.changeWhenKeysLeft = 3;  // "Y", Enter for the message, Esc for the name asked again
    host.change = [&] { c.change(dir / "SAMPLE.MAA"); };
    mapFileCommand(session);
    const auto lines = testing::traceLines(tracePath);
    EXPECT_EQ(testing::countLines(lines, c.message), 1);
    EXPECT_EQ(testing::countLines(lines, "prompt: Enter File Name (and ext):"), 2);
    EXPECT_EQ(session.map.mapSet.mapFileCount, 0);
  }
}

}  // namespace
}  // namespace korvo::map
