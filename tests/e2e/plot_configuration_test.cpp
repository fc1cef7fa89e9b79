// "Configure : Size, Device or Options?" through the real program: the
// placement box used by the plot, the Device screen's fields, the Options
// screen's texts and their read-back.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/e2e_support.h"
#include "e2e/plot_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kTexts = "5,\"NORVANIA\",\"The provinces of an invented country\",\"Population\"\r\n";

RunOptions configRun(const std::string& keys, const std::map<int, int>& settings = sampleSettings()) {
  RunOptions options;
  options.keys = kStart + "<F9>LPLOT.MAA<Enter>N\n" + keys;
  options.copyFixtures = {"maps/PLOT.MAA"};
  options.files = {{"korvobin.win", settingsBlockFile(settings)}, {"Korvo.txt", kTexts}};
  return options;
}

TEST(PlotSize, GivenABoxPlacedWithSizeThenThePlotIsDrawnIntoItAndTheQuarterGridShows) {
  // Ctrl-PgUp ten times: the box of 160 x 100 pixels at (80, 50), right and bottom edges 239 and 149.
  const std::string grow = "<CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp>";
  const RunResult result = runKorvo("PlotSize", configRun("<F2>CS<dump size>" + grow + "<Enter>\n<F2>PBOX<Enter>\n"));
  EXPECT_TRUE(traced(result, "prompt: Configure : Size, Device or Options?"));
  const auto screen = readPngPicture(result.dumpDir / "size.png");
  ASSERT_TRUE(screen.has_value());
  for (const int x : {79, 159, 239}) {
    for (const int y : {49, 99, 149}) EXPECT_TRUE(screen->at(x, y)) << x << "," << y;
  }
  EXPECT_FALSE(screen->at(100, 120));  // the map screen was cleared
  const auto lines = plotLines(result.workDir / "BOX.Plt");
  ASSERT_GE(lines.size(), 7u);
  // The frame: X = 10290 * 80 / 319 = 2580.6, to + 319 * 10290 * 159 * 9.826947E-6 = 7709.4;
  // Y = 7650 - 7650 * 50 / 199 + 300 = 6027.9, down to - 199 * 7650 * 99 * 2.525189E-5 = 2222.1.
  EXPECT_EQ(lines[5], "pu;pa 2581, 6028;pd;pa 7709, 6028;");
  EXPECT_EQ(lines[6], "pa 7709, 2222;");
  if (!toolInstalled("hp2xx")) GTEST_SKIP() << "hp2xx is not installed (make deps installs it)";
  expectHp2xxDraws(result.workDir / "BOX.Plt");
}

TEST(PlotDevice, GivenTheDeviceScreenThenRightWrapsThePortAndLeftWrapsTheModelAndQuitKeepsThem) {
  auto settings = sampleSettings();
  settings[word(SettingsWord::PlotterPort)] = 3;  // LPT2
  const RunResult result = runKorvo(
      "PlotDevice", configRun("<F2>CD<dump device><Down><Down><Right><Up><Up><Left><dump changed><F10>Y\n", settings));
  EXPECT_TRUE(traced(result, "file: read KorvoDev.Men"));
  const auto rows = dumpRows(result, "device");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[12].find("LPT2"), std::string::npos);
  EXPECT_EQ(settingsWordOf(result.workDir / "korvobin.win", word(SettingsWord::PlotterPort)), 0);  // LPT2, Right: COM1
  EXPECT_EQ(settingsWordOf(result.workDir / "korvobin.win", word(SettingsWord::PlotterModel)), 5);  // model 0, Left: 5
}

TEST(PlotOptions, GivenTheOptionsScreenThenTheTextsStandAtTheirColumnsComeBackTheSameAndTypingIsKept) {
  const RunResult result = runKorvo(
      "PlotOptions",
      configRun("<F2>CO<dump options><F1><Esc><F2>CO<dump again>"
                "<Down><Down><Down><Down><Down><Down><Down><Down>Hello<F10>Y\n"));
  // The dump is UTF-8: the box line between the halves counts as one column.
  auto rows = dumpRows(result, "options");
  ASSERT_EQ(rows.size(), 25u);
  for (auto& row : rows) {
    for (auto at = row.find("\u2502"); at != std::string::npos; at = row.find("\u2502")) row.replace(at, 3, "|");
  }
  EXPECT_EQ(rows[13].substr(69, 2), "05");          // legend bar rows, row 14 column 70
  EXPECT_EQ(rows[15].substr(62, 10), "Population");  // row 16 column 63
  EXPECT_EQ(rows[19].substr(39, 8), "NORVANIA");     // row 20 column 40
  EXPECT_EQ(rows[21].substr(39, 36), "The provinces of an invented country");
  EXPECT_EQ(rows[22].substr(39), std::string(41, ' '));  // a short subtitle leaves row 23 as the screen file has it
  EXPECT_EQ(dumpRows(result, "again"), dumpRows(result, "options"));
  // The typed title is read back from the screen when the Quit question is asked.
  EXPECT_EQ(readFile(result.workDir / "Korvo.txt"),
            "5,\"HelloNIA\",\"The provinces of an invented country\",\"Population\"\r\n");
}

// Del blanks the character under the cursor, Backspace the one before it and
// steps back; at the field's first column Backspace stays there.
TEST(PlotOptions, GivenATitleWhenDelAndBackspaceAreTypedThenTheyBlankItsCharactersAndQuitKeepsTheRest) {
  const std::string toTitle = "<F2>CO<Down><Down><Down><Down><Down><Down><Down><Down>";
  struct Case {
    const char* name;
    std::string keys;
    std::string title;
  };
  const Case cases[] = {
      {"Backspace", "<Right><Right><Right><Right><Right><Right><Right><Right><Bksp><Bksp>", "NORVAN"},
      {"Del", "<Right><Right><Right><Del>", "NOR ANIA"},
      {"BackspaceAtTheFirstColumn", "<Bksp>M", "MORVANIA"},
  };
  for (const Case& c : cases) {
    const RunResult result = runKorvo(std::string("PlotOptionsErase") + c.name, configRun(toTitle + c.keys + "<F10>Y\n"));
    EXPECT_EQ(readFile(result.workDir / "Korvo.txt"),
              "5,\"" + c.title + "\",\"The provinces of an invented country\",\"Population\"\r\n")
        << c.name;
  }
}

}  // namespace
}  // namespace korvo::e2e
