// F2 "S", the screen dump, through the real program: a text screen to LPT1
// through the print-screen service, and the map screen through the kit's
// printer drivers chosen by "KORVOPRN.DRV": the supplied PNG driver (the PNG
// compared with the headless screen dump), PostScript to LPT1 (checked by
// ghostscript) and the ESC/P bit image.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/e2e_support.h"
#include "e2e/plot_support.h"
#include "support/scratch_directory.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

// Drives the F2 S command with scripted keys and checks where its output lands. Options built by
// dumpRun send the first printer's output to a file that the test reads after runKorvo returns,
// while PNG pictures are looked for in the run's work directory and prompts in its trace. A text
// screen is printed without the driver file, so the driver tests load the sample map before they
// press F2.
const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kLoadSample = "<F9>LSAMPLE.MAA<Enter>Y\n";

// The caller's keys follow the six Enters of kStart, so they begin after the start-up questions.
// The map file is copied for every run, but it is on the screen only if the keys include
// kLoadSample.
RunOptions dumpRun(const std::string& keys, const fs::path& printer, std::map<std::string, std::string> files = {}) {
  RunOptions options;
  options.keys = kStart + keys;
  options.copyFixtures = {"maps/SAMPLE.MAA"};
  options.copyData = {"sample/korvobin.win"};
  options.files = std::move(files);
  options.extraArguments = {"--lpt1", printer.string()};
  return options;
}

TEST(ScreenDump, GivenATextScreenThenItsRowsGoToTheFirstPrinterWithoutReadingTheDriverFile) {
  const fs::path printer = printerFile("text");
  const RunResult result = runKorvo("DumpText", dumpRun("<F2>S\n<dump help>\n", printer));
  EXPECT_FALSE(traced(result, "file: read KORVOPRN.DRV"));
  const std::string printed = readFile(printer);
  ASSERT_FALSE(printed.empty());
  // The page ends with a form feed. back() needs a non-empty string, hence the ASSERT before it.
  EXPECT_EQ(printed.back(), '\f');
  // Row by row as the screen shows it, trailing blanks dropped (the prompt row restored).
  const auto rows = dumpRows(result, "help");
  ASSERT_EQ(rows.size(), 25u);
  std::string second = rows[1];
  // On a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased rather than none of it.
  second.erase(second.find_last_not_of(' ') + 1);
  EXPECT_NE(printed.find("\r\n" + second + "\r\n"), std::string::npos) << second;
}

TEST(ScreenDump, GivenTheSuppliedDriverFileThenTheMapScreenBecomesAPngLikeTheScreenDumpAtTwiceTheSize) {
  // The reference picture is dumped before F2 is pressed, so it shows the map without the question
  // that F2 puts up.
  const RunResult result = runKorvo("DumpPng", dumpRun(kLoadSample + "<dump map><F2>S\n<F2>S\n", printerFile("png")));
  EXPECT_TRUE(traced(result, "file: read KORVOPRN.DRV"));
  int width = 0, height = 0, screenWidth = 0, screenHeight = 0;
  const auto dump = readPngPixels(result.workDir / "Dump01.Png", width, height);
  const auto screen = readPngPixels(result.dumpDir / "map.png", screenWidth, screenHeight);
  ASSERT_TRUE(dump.has_value());
  ASSERT_TRUE(screen.has_value());
  ASSERT_EQ(width, 640);  // the supplied scale 2
  ASSERT_EQ(height, 400);
  int differing = 0;
  for (int y = 8; y < 200; ++y) {  // below the prompt row
    for (int x = 0; x < 320; ++x) {
      const auto want = (*screen)[static_cast<std::size_t>(y) * 320 + x];
      // Each screen pixel must fill a 2 by 2 block, with d / 2 as the row and d % 2 as the column
      // inside it. For x = 5, y = 10 and d = 3, the dump's pixel in row 21, column 11 is compared
      // with the screen's pixel in row 10, column 5.
      for (int d = 0; d < 4; ++d) {
        if ((*dump)[static_cast<std::size_t>(2 * y + d / 2) * 640 + 2 * x + d % 2] != want) ++differing;
      }
    }
  }
  // Counting first gives one failure with a total instead of a message for each wrong pixel.
  EXPECT_EQ(differing, 0);
  // A second dump takes the next free name.
  EXPECT_TRUE(fs::exists(result.workDir / "Dump02.Png"));
}

TEST(ScreenDump, GivenThePostScriptDriverThenGhostscriptRendersThePageSentToTheFirstPrinter) {
  const fs::path printer = printerFile("ps");
  const RunResult result =
      runKorvo("DumpPs", dumpRun(kLoadSample + "<F2>S\n", printer, {{"KORVOPRN.DRV", "\"PS\"\r\n150\r\n"}}));
  const std::string page = readFile(printer);
  ASSERT_TRUE(page.starts_with("%!PS-Adobe-3.0")) << page.substr(0, 40);
  EXPECT_NE(page.find("colorimage"), std::string::npos);
  EXPECT_NE(page.find("showpage"), std::string::npos);
  // The skip leaves the test here, so the checks above still count on a machine without
  // ghostscript.
  if (!toolInstalled("gs")) GTEST_SKIP() << "ghostscript is not installed (make deps installs it)";
  std::string output;
  // The nullpage device draws nothing, but the page is still interpreted, so a PostScript error
  // shows in the status or the output. With -q there is no banner, which is why the output must be
  // empty.
  const int status = runCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage '" + printer.string() + "'", output);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output, "");
}

TEST(ScreenDump, GivenTheEscpDriverWithOnlyItsNameThenTheBitImageGoesToTheFirstPrinter) {
  const fs::path printer = printerFile("escp");
  runKorvo("DumpEscp", dumpRun(kLoadSample + "<F2>S\n", printer, {{"KORVOPRN.DRV", "\"ESCP\"\r\n"}}));
  const std::string bytes = readFile(printer);
  // The literal is split after 1B because a hex escape takes in all hex digits that follow, and
  // the 3 would become part of it. After ESC * come the mode, 4, and the column count, low byte
  // first: 0x40 + 256 * 0x01 = 320, the width of the map screen.
  EXPECT_TRUE(bytes.starts_with("\x1B" "3\x18" "\x1B*\x04\x40\x01")) << bytes.size();
  // ESC 2 puts back the default line spacing that ESC 3 changed at the start.
  EXPECT_TRUE(bytes.ends_with("\r\n\x1B" "2"));
}

TEST(ScreenDump, GivenAnUnknownDriverThenTheHandlersMessageNamesItAndNothingIsPrinted) {
  const fs::path printer = printerFile("unknown");
  const RunResult unknown =
      runKorvo("DumpUnknownDriver", dumpRun(kLoadSample + "<F2>S\n", printer, {{"KORVOPRN.DRV", "\"EPSONFX.PRN\",1,0\r\n"}}));
  // The message names the driver read from the file, not KORVOPRN.DRV itself, and it comes before
  // any printer output is written.
  EXPECT_TRUE(traced(unknown, "prompt: Not Found:EPSONFX.PRN Press Enter"));
  EXPECT_FALSE(fs::exists(printer));
}

// The supplied files without the driver file, and none in the workspace.
TEST(ScreenDump, GivenNoDriverFileAnywhereThenNotFoundNamesItNothingIsPrintedAndTheProgramGoesOn) {
  const fs::path data = testing::scratchDirectory("data-without-driver");
  for (const auto& entry : fs::directory_iterator(KORVO_DATA)) {
    if (entry.is_regular_file() && entry.path().filename() != "KORVOPRN.DRV") {
      fs::copy_file(entry.path(), data / entry.path().filename());
    }
  }
  const fs::path printer = printerFile("missing");
  // The Enter between the two dumps answers the first message. The second F2 S shows that the
  // session still takes commands and looks for the driver file again, hence the count of 2 below.
  RunOptions options = dumpRun(kLoadSample + "<F2>S\n<Enter>\n<F2>S\n", printer);
  options.dataDir = data;
  const RunResult result = runKorvo("DumpMissingDriver", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_EQ(traceCount(result, "prompt: Not Found:KORVOPRN.DRV Press Enter"), 2) << result.trace;
  EXPECT_FALSE(fs::exists(printer));
  EXPECT_FALSE(fs::exists(result.workDir / "Dump01.Png"));
}

}  // namespace
}  // namespace korvo::e2e
