// Data variables, statistics, class ranges and histograms through the real
// program: F5 driven by key scripts on a small fixture map, the statistics
// screen compared with values worked out independently in single precision.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

// Past the start-up questions (no "Korvo.ran", here or supplied: the range
// file question) and the title screen to the main loop.
const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kLoadMap = "<F9>LTESTLAND.MAA<Enter>N\n";
const std::string kLoadPop = "<F5>FTESTLAND<Enter>\n<Enter>\n";
// After start-up the range method is "entered by the user"; on the
// statistics screen the method becomes equal intervals (Right past natural
// breaks) and the count 5.
const std::string kEqualIntervalsOfFive =
    "<F5>RA\n<Down><Right><Right>\n<Down><Right><Right><Right><Right>\n<Enter>\n";

// Seven unit squares side by side.
std::string testlandMap() {
  const char* names[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf"};
  std::string map;
  for (int r = 0; r < 7; ++r) {
    const std::string x0 = std::to_string(r) + ".0", x1 = std::to_string(r + 1) + ".0";
    map += "\"" + std::string(names[r]) + "\",5\r\n" + x0 + ",0.0\r\n" + x1 + ",0.0\r\n" + x1 + ",1.0\r\n" + x0 +
           ",1.0\r\n" + x0 + ",0.0\r\n";
  }
  return map;
}

const char* kFormat = "NAME$,POP,AREA\r\n";
const char* kData =
    "\"Alpha\",93622.15,1\r\n\"Bravo\",88006.92,2\r\n\"Charlie\",10647.88,3\r\n\"Delta\",14460.78,4\r\n"
    "\"Echo\",22481.49,5\r\n\"Foxtrot\",96581.57,6\r\n\"Golf\",44179.59,7\r\n";

RunOptions testland(const std::string& keys, const char* data = kData) {
  RunOptions options;
  options.keys = kStart + keys;
  options.copyData = {"sample/korvobin.win"};  // colours, so that the map is drawn
  options.dataDir = suppliedFilesWithoutWorkspace();
  options.files = {{"TESTLAND.MAA", testlandMap()}, {"TESTLAND.Fmt", kFormat}, {"TESTLAND.Dat", data}};
  return options;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
bool startsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

// The attributes of `cells` cells of a dumped row from `column` on (both
// 1-based), two hex digits each.
std::string dumpAttributes(const RunResult& result, const std::string& dumpName, int row, int column, int cells) {
  const std::string attributes = readFile(result.dumpDir / (dumpName + ".attr"));
  return attributes.substr(static_cast<std::size_t>(row - 1) * 161 + 2 * static_cast<std::size_t>(column - 1),
                           2 * static_cast<std::size_t>(cells));
}
std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// The expected digits come from adding, dividing and subtracting in single
// precision step by step, outside the program:
//   sum of the seven values 369980.375, mean 52854.3398 -> " 52854.34";
//   sum of the squared distances / 6, square root 38865.1562 -> " 38865.16"
//   (in exact arithmetic 38865.15);
//   step (96581.5703 - 10647.8799) / 5 = 17186.7383, subtracted four times:
//   79394.8281, 62208.0898, 45021.3516, 27834.6133 -> 45021.35 and 27834.61
//   (exact: 45021.36 and 27834.62).
// Range counts: (79394.83, 96581.57] holds 96581.57, 93622.15, 88006.92;
// (27834.61, 45021.35] 44179.59; [10647.88, 27834.61] the three smallest.
TEST(ThematicSession, GivenAVariableWhenAssignedThenTheStatisticsScreenShowsTheSinglePrecisionDigits) {
  const RunResult result = runKorvo("ThematicStatistics", testland(kLoadMap + kLoadPop + kEqualIntervalsOfFive +
                                                                    "<dump stats>\n"));
  const auto rows = dumpRows(result, "stats");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_TRUE(startsWith(rows[3], "    3│   3  79394.83  to 96581.57  │")) << rows[3];
  EXPECT_TRUE(startsWith(rows[4], "    0│   0  62208.09  to 79394.83  │")) << rows[4];
  EXPECT_TRUE(startsWith(rows[5], "    0│   0  45021.35  to 62208.09  │")) << rows[5];
  EXPECT_TRUE(startsWith(rows[6], "    1│   1  27834.61  to 45021.35  │")) << rows[6];
  EXPECT_TRUE(startsWith(rows[7], "    3│   3  10647.88  to 27834.61  │")) << rows[7];
  EXPECT_TRUE(startsWith(rows[8], "     │                to           │")) << rows[8];
  for (const int first : {13, 19}) {
    EXPECT_TRUE(endsWith(rows[first], "Variable :POP                  ")) << rows[first];
    EXPECT_TRUE(endsWith(rows[first + 1], "│Maximum : 96581.57     Min. : 10647.88      ")) << rows[first + 1];
    EXPECT_TRUE(endsWith(rows[first + 2], "│Mean    : 52854.34     S.D. : 38865.16      ")) << rows[first + 2];
    EXPECT_TRUE(endsWith(rows[first + 3], "│Median  : 44179.59     Mode : None          ")) << rows[first + 3];
    EXPECT_TRUE(endsWith(rows[first + 4], "│Regions : 7            Freq.:               ")) << rows[first + 4];
  }
  EXPECT_TRUE(startsWith(rows[23], "    0│   0 No Data")) << rows[23];
  EXPECT_TRUE(startsWith(rows[24], "    0│   0 All Others")) << rows[24];
  EXPECT_NE(rows[7].find("Ranges: how many, 1 to 20        5"), std::string::npos) << rows[7];
}

// Natural breaks, chosen by Right from Typed, in three ranges: the classes
// with the least squared deviations from their means are the three smallest
// values, 44179.59 alone, and the three largest (worked out apart from the
// program by trying every pair of breaks). The breaks are derived, not typed:
// they stand in the normal colour. The range file holds them, and Quit keeps
// the method's word 3 in "korvobin.win".
TEST(ThematicSession, GivenNaturalBreaksChosenByKeysThenTheScreenFileAndSettingsHoldThem) {
  const RunResult result = runKorvo(
      "ThematicNaturalBreaks",
      testland(kLoadMap + kLoadPop + "<F5>RA\n<Down><Right>\n<Down><Right><Right>\n<Enter>\n<dump stats>\n" +
               "<F5>RSNATURAL<Enter>\n<F10>Y\n"));
  const auto rows = dumpRows(result, "stats");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_TRUE(startsWith(rows[3], "    3│   3  44179.59  to 96581.57  │ Basis : All regions  Window  Typed")) << rows[3];
  EXPECT_TRUE(startsWith(rows[4], "    1│   1  22481.49  to 44179.59  │")) << rows[4];
  EXPECT_TRUE(startsWith(rows[5], "    3│   3  10647.88  to 22481.49  │ Method: Intervals    Counts  Typed  Natural"))
      << rows[5];
  EXPECT_TRUE(startsWith(rows[6], "     │                to           │")) << rows[6];
  EXPECT_EQ(dumpAttributes(result, "stats", 6, 74, 7), repeated("3E", 7));  // the method: Natural
  EXPECT_EQ(dumpAttributes(result, "stats", 6, 67, 5), repeated("1E", 5));  // not Typed
  EXPECT_EQ(dumpAttributes(result, "stats", 5, 25, 10), repeated("1E", 10));  // a derived break
  EXPECT_EQ(readFile(result.workDir / "NATURAL.ran"), " 96581.57 \r\n 44179.59 \r\n 22481.49 \r\n 10647.88 \r\n");
  EXPECT_EQ(readFile(result.workDir / "Korvo.ran"), readFile(result.workDir / "NATURAL.ran"));
  const std::vector<std::uint8_t> settings = readBytes(result.workDir / "korvobin.win");
  ASSERT_EQ(settings.size(), 79u);
  EXPECT_EQ(settings[7 + 2 * 25], 3);  // word 25, the range method
  EXPECT_EQ(settings[7 + 2 * 25 + 1], 0);
}

TEST(ThematicSession, GivenRecordsOutOfOrderThenTheWarningAsksAndEscAbortsTheLoad) {
  const char* swapped =
      "\"Bravo\",1,1\r\n\"Alpha\",2,2\r\n\"Charlie\",3,3\r\n\"Delta\",4,4\r\n\"Echo\",5,5\r\n\"Foxtrot\",6,6\r\n"
      "\"Golf\",7,7\r\n";
  const RunResult result = runKorvo(
      "ThematicOutOfOrder",
      testland(kLoadMap + "<F5>FTESTLAND<Enter>\n<dump list>\n<Enter>\n<dump warning>\n<Esc>\n<dump aborted>\n"
               "<F5>RA\n<dump refused>\n<Enter>\n",
               swapped));
  EXPECT_EQ(dumpRows(result, "list")[2].substr(0, 5), " POP ");
  EXPECT_EQ(dumpRows(result, "warning")[0],
            " Warning! Out-of-order data file.  Press ESCAPE to exit, or ENTER to continue.  ");
  EXPECT_EQ(dumpRows(result, "aborted")[0],
            "   Data variable load aborted.  Press a function key to start a new function.   ");
  EXPECT_TRUE(startsWith(dumpRows(result, "refused")[0], "Press Enter, Read DATA VARIABLE with F5"));
}

TEST(ThematicSession, GivenATypedBoundOutOfOrderThenAssignMarksTheErrorAndTheFieldBlinks) {
  // The table after start-up is one range from 0 to 0, typed; the bottom field
  // (row 4, column 12) gets 99, above the top.
  const RunResult result = runKorvo(
      "ThematicTypedBound", testland(kLoadMap + kLoadPop + "<F5>RA\n<Up>99<Enter>\n<dump error>\n"));
  const auto rows = dumpRows(result, "error");
  EXPECT_TRUE(startsWith(rows[2], " ────┼─────── Range Value Error ───┤")) << rows[2];
  EXPECT_NE(rows[3].find(" 99         to 0 "), std::string::npos) << rows[3];
  EXPECT_EQ(dumpAttributes(result, "error", 3, 12, 1), "CE");                  // the mark blinks
  EXPECT_EQ(dumpAttributes(result, "error", 4, 12, 10), repeated("CE", 10));  // and so does the field
}

// The range table's part of the screen (columns 1 to 36 of rows 3 to 25):
// the attributes of each row, two hex digits a cell.
std::vector<std::string> tableAttributes(const RunResult& result, const std::string& dumpName) {
  std::vector<std::string> rows;
  for (int row = 3; row <= 25; ++row) rows.push_back(dumpAttributes(result, dumpName, row, 1, 36));
  return rows;
}
// Cells `first` to `last` of a row of tableAttributes in one attribute.
void paintCells(std::vector<std::string>& rows, int row, int first, int last, const std::string& attribute) {
  for (int column = first; column <= last; ++column) {
    rows[static_cast<std::size_t>(row - 3)].replace(2 * static_cast<std::size_t>(column - 1), 2, attribute);
  }
}

// Stepping the basis or the method changes the look of the range-value fields
// only where a field becomes typed or stops being typed; the bounds and all
// counts stay as Assign left them.
TEST(ThematicSession, GivenAssignedRangesWhenTheBasisOrMethodIsSteppedThenOnlyFieldsThatChangeEditabilityAreRecoloured) {
  const RunResult result = runKorvo(
      "ThematicBasisMethodSteps",
      testland(kLoadMap + kLoadPop + kEqualIntervalsOfFive +
               "<dump stats>\n<Up><Up><Right><dump window>\n<Right><dump typed_basis>\n"
               "<Down><Right><dump equal_counts>\n<Right><dump typed_method>\n<Right><dump natural>\n"));
  const auto assigned = dumpRows(result, "stats");
  ASSERT_EQ(assigned.size(), 25u);
  EXPECT_TRUE(startsWith(assigned[3], "    3│   3  79394.83  to 96581.57  │")) << assigned[3];
  const auto before = tableAttributes(result, "stats");
  // Typed ends: field 0 (row 4, columns 25 to 34) and field 5 (row 8, columns 12 to 21).
  auto typedEnds = before;
  paintCells(typedEnds, 4, 25, 34, "3E");
  paintCells(typedEnds, 8, 12, 21, "3E");
  // Every bound typed: the tops of all five ranges as well.
  auto typedAll = typedEnds;
  for (int row = 5; row <= 8; ++row) paintCells(typedAll, row, 25, 34, "3E");
  const std::pair<const char*, const std::vector<std::string>*> steps[] = {
      {"window", &before},          {"typed_basis", &typedEnds}, {"equal_counts", &typedEnds},
      {"typed_method", &typedAll}, {"natural", &typedEnds}};
  for (const auto& [dump, expected] : steps) {
    SCOPED_TRACE(dump);
    // The texts, the counts of every row and the menu's texts are all as they were.
    EXPECT_EQ(dumpRows(result, dump), assigned);
    EXPECT_EQ(tableAttributes(result, dump), *expected);
  }
}

// A range file of fewer than two numbers holds no range: the load reports it
// ("File Bad:" and the name) and the table and its counts stay as they were.
TEST(ThematicSession, GivenARangeFileOfOneNumberOrNoneWhenLoadedThenFileBadIsShownAndTheTableStays) {
  RunOptions options = testland(kLoadMap + kLoadPop + kEqualIntervalsOfFive +
                                "<dump stats>\n<F5>RLONE<Enter>\n<dump one>\n<Enter>\n<dump after_one>\n"
                                "<F5>RLNONE<Enter>\n<dump none>\n<Enter>\n<dump after_none>\n<F5>RSKEPT<Enter>\n");
  options.files["ONE.ran"] = " 5 \r\n";
  options.files["NONE.ran"] = "";
  const RunResult result = runKorvo("ThematicShortRangeFiles", options);
  EXPECT_TRUE(traced(result, "prompt: File Bad:ONE.ran Press Enter"));
  EXPECT_TRUE(traced(result, "prompt: File Bad:NONE.ran Press Enter"));
  const auto assigned = dumpRows(result, "stats");
  ASSERT_EQ(assigned.size(), 25u);
  for (const char* after : {"one", "after_one", "none", "after_none"}) {
    SCOPED_TRACE(after);
    const auto rows = dumpRows(result, after);
    ASSERT_EQ(rows.size(), 25u);
    // The bounds and the counts of every range, No Data and All Others as Assign showed them.
    for (int row = 3; row <= 24; ++row) {
      const auto index = static_cast<std::size_t>(row);
      EXPECT_EQ(rows[index].substr(0, rows[index].find("│", 10)), assigned[index].substr(0, assigned[index].find("│", 10)));
    }
  }
  // The table itself is the assigned one.
  EXPECT_EQ(readFile(result.workDir / "KEPT.ran"),
            " 96581.57 \r\n 79394.83 \r\n 62208.09 \r\n 45021.35 \r\n 27834.61 \r\n 10647.88 \r\n");
}

// Typed bounds (the kept "Korvo.ran" 100, 5, 0 makes the method typed): Del
// blanks the character under the cursor and Backspace the one before it,
// stepping back, so that a shorter number can be typed over a longer one;
// Assign then takes the field as it reads.
TEST(ThematicSession, GivenATypedBoundWhenDelAndBackspaceAreTypedThenTheFieldLosesThoseDigits) {
  const std::string toTopField = "<F5>RA\n<Down><Down><Down><Down><Down>";
  struct Case {
    const char* name;
    std::string keys;
    const char* shown;
  };
  const Case cases[] = {
      {"FiftyOverAHundred", "50<Del>", " 5         to 50 "},
      {"Backspace", "<Right><Right><Right><Right><Bksp>", " 5         to 10 "},
      {"BackspaceTwiceThenTyped", "<Right><Right><Right><Right><Bksp><Bksp>5", " 5         to 15 "},
      {"DelOnTheSign", "<Del>", " 5         to 100 "},
      {"BackspaceAtTheFirstColumn", "<Bksp>7", " 5         to 7100 "},
  };
  for (const Case& c : cases) {
    RunOptions options = testland(kLoadMap + kLoadPop + toTopField + c.keys + "<Enter>\n<dump stats>\n");
    options.files["Korvo.ran"] = " 100 \r\n 5 \r\n 0 \r\n";
    const RunResult result = runKorvo(std::string("ThematicErase") + c.name, options);
    const auto rows = dumpRows(result, "stats");
    ASSERT_EQ(rows.size(), 25u) << c.name;
    EXPECT_NE(rows[3].find(c.shown), std::string::npos) << c.name << ": " << rows[3];
  }
}

TEST(ThematicSession, GivenTheStatisticsScreenWhenHistogramsAreShownThenEscRestoresTheScreenExactly) {
  const RunResult result = runKorvo(
      "ThematicHistograms",
      testland(kLoadMap + kLoadPop + kEqualIntervalsOfFive +
               "<dump stats>\nG\n<dump global>\n<Esc>\n<dump after_global>\nw\n<dump window>\nx<Esc>\n"
               "<dump after_window>\n"));
  for (const char* after : {"after_global", "after_window"}) {
    EXPECT_EQ(readFile(result.dumpDir / (std::string(after) + ".txt")), readFile(result.dumpDir / "stats.txt")) << after;
    EXPECT_EQ(readFile(result.dumpDir / (std::string(after) + ".attr")), readFile(result.dumpDir / "stats.attr")) << after;
  }
  const auto global = dumpRows(result, "global");
  EXPECT_TRUE(endsWith(global[1], " Global Histogram Graph, Press ESC to exit  ")) << global[1];
  // Counts 3 0 0 1 3: bars of 42, 0, 0, 14 and 42 characters.
  std::string bar42, bar14;
  for (int i = 0; i < 42; ++i) bar42 += "▀";
  for (int i = 0; i < 14; ++i) bar14 += "▀";
  EXPECT_TRUE(endsWith(global[3], "║" + bar42 + " ║")) << global[3];
  EXPECT_TRUE(endsWith(global[4], "║" + std::string(43, ' ') + "║")) << global[4];
  EXPECT_TRUE(endsWith(global[6], "║" + bar14 + std::string(29, ' ') + "║")) << global[6];
  EXPECT_TRUE(startsWith(global[6], "    1│   1  27834.61  to 45021.35  ")) << global[6];
  EXPECT_TRUE(endsWith(dumpRows(result, "window")[1], " Window Histogram Graph, Press ESC to exit  "));
}

// F5 R S writes the table as the statistics screen shows it; F5 R L puts a
// file's table on the screen with the counts blanked, the method typed and n
// in the input colour; F5 R T A takes a text per range, which the legend then
// shows instead of the numbers.
TEST(ThematicSession, GivenAssignedRangesWhenSavedLoadedAndGivenTextsThenFileScreenAndLegendShowThem) {
  RunOptions options = testland(kLoadMap + kLoadPop + kEqualIntervalsOfFive +
                                "<dump stats>\n<F5>RSMINE<Enter>\n<F5>RLHAND<Enter>\n<dump hand>\n"
                                "<F5>RLMINE<Enter>\n<dump mine>\n"
                                "<F5>RTA\n<Up>Low end<Enter>High end\n<dump texts>\n<F7>HC\n<F8>D\n<dump legend>\n");
  options.files["HAND.ran"] = "300\r\n200,100\r\n0\r\n";
  options.beforeRun = [](const fs::path& workDir) {
    fs::copy_file(fs::path(KORVO_SAMPLE) / "Korvo.key", workDir / "Korvo.key");  // the Cyan row, light to dense
  };
  const RunResult result = runKorvo("ThematicRangeFilesAndTexts", options);
  EXPECT_EQ(readFile(result.workDir / "MINE.ran"),
            " 96581.57 \r\n 79394.83 \r\n 62208.09 \r\n 45021.35 \r\n 27834.61 \r\n 10647.88 \r\n");

  const auto stats = dumpRows(result, "stats");
  ASSERT_EQ(stats.size(), 25u);
  const auto withoutCounts = [](const std::string& row) {
    return "     │    " + row.substr(row.find("│") + std::strlen("│") + 4);
  };
  struct Load {
    const char* dump;
    std::vector<std::string> rangeRows;  // rows 4 to 8
    const char* count;
  };
  const Load loads[] = {
      {"hand",
       {"     │      200       to 300       │", "     │      100       to 200       │",
        "     │      0         to 100       │", "     │                to           │",
        "     │                to           │"},
       "3"},
      {"mine",
       {withoutCounts(stats[3]), withoutCounts(stats[4]), withoutCounts(stats[5]), withoutCounts(stats[6]),
        withoutCounts(stats[7])},
       "5"},
  };
  for (const Load& load : loads) {
    SCOPED_TRACE(load.dump);
    const auto rows = dumpRows(result, load.dump);
    ASSERT_EQ(rows.size(), 25u);
    for (int k = 0; k < 5; ++k) {
      EXPECT_TRUE(startsWith(rows[static_cast<std::size_t>(3 + k)], load.rangeRows[static_cast<std::size_t>(k)]))
          << rows[static_cast<std::size_t>(3 + k)];
    }
    EXPECT_TRUE(startsWith(rows[23], "     │     No Data")) << rows[23];  // its counts blanked too
    EXPECT_NE(rows[7].find(std::string("Ranges: how many, 1 to 20        ") + load.count), std::string::npos) << rows[7];
    EXPECT_EQ(dumpAttributes(result, load.dump, 8, 63, 17), repeated("3E", 17));  // n in the input colour
    EXPECT_EQ(dumpAttributes(result, load.dump, 6, 67, 5), repeated("3E", 5));  // the method: Typed
    EXPECT_EQ(dumpAttributes(result, load.dump, 6, 46, 9), repeated("1E", 9));  // not Intervals
  }

  // The texts at columns 48 to 69 of their ranges' rows, the current one in
  // yellow on red.
  const auto texts = dumpRows(result, "texts");
  ASSERT_EQ(texts.size(), 25u);
  EXPECT_TRUE(endsWith(texts[3], "║           High end                        ║")) << texts[3];
  EXPECT_TRUE(endsWith(texts[7], "║           Low end                         ║")) << texts[7];
  EXPECT_EQ(dumpAttributes(result, "texts", 4, 48, 22), repeated("4E", 22));
  EXPECT_EQ(dumpAttributes(result, "texts", 8, 48, 22), repeated("3E", 22));
  expectMatchesGolden(result.dumpDir / "legend.png", "symbols/e2e_range_texts_legend.png");
}

// A map of 2501 point regions in 13 map files (200 regions a file at most):
// the values are backed up through "KorvoVal.Tmp" instead of the array (its
// bytes: thematic/value_backup_test.cpp).
TEST(ThematicSession, GivenAMapOf2501RegionsWhenAssignedThenTheValuesGoThroughTheTemporaryFile) {
  RunOptions options;
  std::string list, data;
  for (int file = 0; file < 13; ++file) {
    const std::string name = "PART" + std::to_string(file) + ".MAA";
    list += name + "\r\n";
    std::string map;
    for (int i = 0; i < 200 && file * 200 + i < 2501; ++i) {
      const int r = file * 200 + i;
      map += "\"R" + std::to_string(r) + "\",1\r\n" + std::to_string(r % 50) + ".5," + std::to_string(r / 50) + ".5\r\n";
      data += std::to_string(r) + "\r\n";
    }
    options.files[name] = map;
  }
  options.files["BIG.MAL"] = list;
  options.files["BIG.Fmt"] = "VALUE\r\n";
  options.files["BIG.Dat"] = data;
  options.copyData = {"sample/korvobin.win"};
  options.keys = kStart + "<F9>LBIG.MAL<Enter>N\n<F5>FBIG<Enter>\n<Enter>\n<F5>RA\n<dump stats>\n";
  const RunResult result = runKorvo("ThematicBigMap", options);
  EXPECT_TRUE(traced(result, "file: write KorvoVal.Tmp")) << result.trace;
  EXPECT_TRUE(traced(result, "file: read KorvoVal.Tmp")) << result.trace;
  // A scratch file of the run: gone when the program has ended.
  EXPECT_FALSE(std::filesystem::exists(result.workDir / "KorvoVal.Tmp"));
  // 0 to 2500: mean 3126250 / 2501 = 1250, the median the middle value.
  const auto rows = dumpRows(result, "stats");
  EXPECT_TRUE(endsWith(rows[14], "│Maximum : 2500         Min. : 0             ")) << rows[14];
  EXPECT_TRUE(endsWith(rows[15].substr(0, rows[15].find("S.D.")), "│Mean    : 1250         ")) << rows[15];
  EXPECT_TRUE(startsWith(rows[16].substr(rows[16].find("Median")), "Median  : 1250 ")) << rows[16];
  EXPECT_TRUE(startsWith(rows[17].substr(rows[17].find("Regions")), "Regions : 2501 ")) << rows[17];
}

}  // namespace
}  // namespace korvo::e2e
