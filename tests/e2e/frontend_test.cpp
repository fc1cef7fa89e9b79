// The command line and the headless contract of the korvo executable.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

// Only newline characters are counted, so text that stops without one does not count its last
// line. An expected count of 1 therefore demands a single message that is also ended by a newline.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

bool mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

RunOptions withArguments(std::vector<std::string> arguments) {
  RunOptions options;
  options.extraArguments = std::move(arguments);
  return options;
}

RunOptions withKeys(std::string keys) {
  RunOptions options;
  options.keys = std::move(keys);
  return options;
}

// A start the program must refuse. The name is appended to "Frontend" to give each run a name of
// its own.
struct BadStart {
  const char* testName;
  RunOptions options;
  std::vector<std::string> named;  // what the one-line message must mention
};

TEST(Frontend, GivenBadStartWhenRunThenOneLineNamesTheFaultAndTheStatusIsTwo) {
  const std::vector<BadStart> cases{
      {"UnknownOption", withArguments({"--bogus"}), {"unknown option", "--bogus"}},
      {"MissingValue", withArguments({"--scale"}), {"--scale", "needs a value"}},
      {"BadScale", withArguments({"--scale", "0"}), {"--scale", "\"0\""}},
      {"BadDrive", withArguments({"--drive", "E=here"}), {"--drive", "E=here"}},
      {"BadScriptLine", withKeys("abc\n# fine\n<Enter>\nx<Bogus>y\n"), {"line 4", "<Bogus>"}},
      {"UnterminatedKey", withKeys("\n<F1"), {"line 2", "\"<\""}},
      {"CodeOutOfRange", withKeys("<#256>"), {"line 1", "<#256>"}},
      // Named at the start, not when the run reaches the dump.
      {"DumpNameTooLong", withKeys("<Enter>\n<dump " + std::string(300, 'd') + ">\n"), {"line 2", "<dump NAME>"}},
      {"MissingKeyScript", withArguments({"--keys", "no-such-key-script.txt"}), {"no-such-key-script.txt"}},
      {"MissingWorkingDir", withArguments({"--dir", "no-such-working-dir"}), {"no-such-working-dir"}},
      {"KeysWithoutValue", withArguments({"--headless", "--keys"}), {"--keys", "needs a value"}},
  };
  for (const BadStart& c : cases) {
    // The cases are const, so the trace is switched off in a copy.
    RunOptions options = c.options;
    options.trace = false;
    const RunResult result = runKorvo(std::string("Frontend") + c.testName, options);
    EXPECT_EQ(result.exitStatus, 2) << c.testName << ": " << result.output;
    EXPECT_EQ(lineCount(result.output), 1) << c.testName << ": " << result.output;
    for (const std::string& part : c.named) EXPECT_TRUE(mentions(result.output, part)) << c.testName << ": " << result.output;
    // A run that gets through its script leaves a final dump, as the empty script test shows, so a
    // refused start must leave none.
    EXPECT_FALSE(std::filesystem::exists(result.dumpDir / "final.txt")) << c.testName;
  }
}

TEST(Frontend, GivenHelpWhenRunThenUsageIsPrintedAndTheStatusIsZero) {
  const RunResult result = runKorvo("FrontendHelp", withArguments({"--help"}));
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  for (const char* option : {"Usage: korvo", "--headless", "--keys", "--dump-dir", "--trace", "--dir", "--data",
                             "--com1", "--lpt1", "--drive", "--second-bank", "--scale", "--aspect",
                             "--fullscreen", "--text-font", "--dump-png"}) {
    EXPECT_TRUE(mentions(result.output, option)) << option;
  }
  EXPECT_FALSE(std::filesystem::exists(result.dumpDir / "final.txt"));
}

// The screen shown last, as the trace tells it ("text" or "map").
std::string lastScreen(const RunResult& result) {
  // Each later match overwrites the earlier one, so the last screen line wins; substr(8) cuts off
  // the eight characters of "screen: ". With no such line the result is empty, which the caller
  // handles as a text screen.
  std::string screen;
  for (const std::string& line : result.traceLines) {
    if (line.starts_with("screen: ")) screen = line.substr(8);
  }
  return screen;
}

TEST(Frontend, GivenEmptyScriptWhenRunThenItEndsAsSwitchedOffWithTheFinalDumpAndExitTraced) {
  const RunResult result = runKorvo("FrontendEmptyScript", withKeys(""));
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  // This must stop the test, since back() on an empty vector is undefined.
  ASSERT_FALSE(result.traceLines.empty());
  EXPECT_EQ(result.traceLines.back(), "exit: 0");
  // The final dump is of the screen shown when the keys ran out.
  const std::filesystem::path finalDump = result.dumpDir / "final";
  if (lastScreen(result) == "map") {
    // += adds the extension to a temporary copy without a path separator, so finalDump stays as it
    // is for the next use.
    const std::vector<std::uint8_t> png = readBytes(std::filesystem::path(finalDump) += ".png");
    // A PNG keeps its width in bytes 16 to 19 and its height in bytes 20 to 23, high byte first.
    // The low two bytes of each are enough here: 320 is 0x01 0x40, read as (1 << 8) | 64. The size
    // check keeps index 23 inside the data.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ((png[18] << 8) | png[19], 320);
    EXPECT_EQ((png[22] << 8) | png[23], 200);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(finalDump) += ".txt"));
  } else {
    const std::vector<std::string> rows = dumpRows(result, "final");
    EXPECT_EQ(rows.size(), 25u);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(finalDump) += ".attr"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(finalDump) += ".png"));
  }
}

// Data too short to hold the size gives 0, so the caller's comparison fails instead of reading
// past the end.
int pngWidth(const std::vector<std::uint8_t>& png) { return png.size() > 24 ? (png[18] << 8) | png[19] : 0; }
int pngHeight(const std::vector<std::uint8_t>& png) { return png.size() > 24 ? (png[22] << 8) | png[23] : 0; }

TEST(Frontend, GivenDumpPngWhenDumpedThenThePictureIsTheWindowsAndEachFontDrawsItsOwn) {
  std::vector<std::uint8_t> pictures[2];
  const char* fonts[2] = {"8x16", "8x8"};
  for (int i = 0; i < 2; ++i) {
    RunOptions options = withKeys("<dump title>");
    options.sampleWorkspace = true;
    options.extraArguments = {"--dump-png", "--text-font", fonts[i]};
    const RunResult result = runKorvo(std::string("FrontendDumpPng") + fonts[i], options);
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_TRUE(std::filesystem::exists(result.dumpDir / "title.txt")) << fonts[i];
    pictures[i] = readBytes(result.dumpDir / "title.png");
    EXPECT_EQ(pngWidth(pictures[i]), 640) << fonts[i];
    EXPECT_EQ(pngHeight(pictures[i]), 400) << fonts[i];
  }
  // Both pictures are expected at 640 x 400, so the difference has to come from the glyphs drawn
  // and not from the size.
  EXPECT_NE(pictures[0], pictures[1]);
  // A map screen's picture is the window's too.
  RunOptions mapOptions = withKeys("<Enter><F9>LSAMPLE.MAA<Enter>Y<dump map>");
  mapOptions.sampleWorkspace = true;
  mapOptions.extraArguments = {"--dump-png"};
  const RunResult map = runKorvo("FrontendDumpPngMap", mapOptions);
  const std::vector<std::uint8_t> mapPicture = readBytes(map.dumpDir / "map.png");
  // Twice the 320 x 200 that a map screen's final dump has when the option is not given.
  EXPECT_EQ(pngWidth(mapPicture), 640);
  EXPECT_EQ(pngHeight(mapPicture), 400);
  // Without the option a text screen writes no picture.
  RunOptions plainOptions = withKeys("<dump title>");
  plainOptions.sampleWorkspace = true;
  const RunResult plain = runKorvo("FrontendDumpNoPng", plainOptions);
  // The text dump has to be there, or the missing picture would prove only that no dump was made.
  EXPECT_TRUE(std::filesystem::exists(plain.dumpDir / "title.txt"));
  EXPECT_FALSE(std::filesystem::exists(plain.dumpDir / "title.png"));
}

}  // namespace
}  // namespace korvo::e2e
