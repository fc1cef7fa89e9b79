// Inputs that never end: a FIFO without a writer, or a device that always has
// more, under the name of a map, list, zoom or typed file. Each is refused as a
// bad file at once, and the program goes on to the end of its script.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";

struct EndlessCase {
  const char* test;
  const char* fileName;
  std::string keys;
};

TEST(EndlessInput, GivenAFifoOrEndlessDeviceUnderAFileNameWhenReadThenFileBadAndTheRunEnds) {
  const std::string loadSample = "<F9>LSAMPLE.MAA<Enter>Y\n";
  const EndlessCase cases[] = {
      {"EndlessMap", "ENDLESS.MAA", "<F9>LENDLESS.MAA<Enter>Y\n<Enter>\n<Esc>\n"},
      {"EndlessList", "ENDLESS.MAL", "<F9>LENDLESS.MAL<Enter>Y\n<Enter>\n<Esc>\n"},
      {"EndlessZoom", "ENDLESS.Zoo", loadSample + "<F3>LENDLESS<Enter>\n<Enter>\n<Esc>\n"},
      {"EndlessTyped", "ENDLESS.TXT", "<F1>FTENDLESS.TXT<Enter>\n<Enter>\n<Esc>\n"},
  };
  for (const char* device : {"fifo", "/dev/zero"}) {
    for (const EndlessCase& c : cases) {
      SCOPED_TRACE(std::string(c.test) + " " + device);
      RunOptions options;
      options.keys = kStart + c.keys + "<dump after>\n";
      options.copyFixtures = {"maps/SAMPLE.MAA"};
      options.beforeRun = [&](const fs::path& dir) {
        if (std::string(device) == "fifo") {
          ASSERT_EQ(::mkfifo((dir / c.fileName).c_str(), 0644), 0);
        } else {
          fs::create_symlink(device, dir / c.fileName);
        }
      };
      const RunResult result = runKorvo(std::string(c.test) + (device[0] == 'f' ? "Fifo" : "Device"), options);
      EXPECT_EQ(result.exitStatus, 0) << result.output;
      EXPECT_TRUE(traced(result, std::string("prompt: File Bad:") + c.fileName + " Press Enter")) << result.trace;
      EXPECT_TRUE(traced(result, "exit: 0"));
    }
  }
}

}  // namespace
}  // namespace korvo::e2e
