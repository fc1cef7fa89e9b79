// The supplied patterns and their charts: every chart row grades from light
// to dense, and the chart files are what the program's own fill draws.
#include "output/pattern_chart.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "common/memory_block.h"
#include "output/hatch_fill.h"
#include "output/legend.h"
#include "output/pattern_editor.h"
#include "support/fake_session.h"

namespace korvo::output {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector and no error, so callers notice it by the sizes they check.
std::vector<std::uint8_t> readSupplied(const char* name) {
  std::ifstream in(std::string(KORVO_DATA) + "/" + name, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SuppliedPatternsTest : public ::testing::Test {
 protected:
  // Must stay the first member: session and display are references into it, and members are
  // initialised in the order of declaration.
  korvo::testing::FakeSession fake{"supplied_patterns"};
  Session& session = fake.session;
  platform::Display& display = fake.machine.display;

  void SetUp() override {
    const auto layout = readSupplied("korvobin.ibm");
    const auto table = readSupplied("KorvoBin.Hat");
    // A copy of the wrong length is a fatal failure here, and GoogleTest then skips the test body,
    // so no test draws from half-loaded tables.
    ASSERT_EQ(common::copyMemoryBlock(layout, session.shell.workspace.layoutTables), shell::kLayoutTableBytes);
    std::array<std::uint8_t, kPatternTableBytes> bytes{};
    ASSERT_EQ(common::copyMemoryBlock(table, bytes), static_cast<std::size_t>(kPatternTableBytes));
    session.output.patternTable = decodePatternTable(bytes);
    platform::setMode(display, platform::VideoMode::Graphics);
  }

  // Clears the screen first so that ink of an earlier pattern is not counted, then fills a box
  // from 20 to 84 and counts only columns and rows 21 to 83. That leaves out the edges, so a solid
  // pattern gives 63 * 63 = 3969 and an empty one 0.
  int inkedPixels(int pattern) {
    platform::clearScreen(display);
    drawLegendBox(session, {20, 20, 84, 84, 0, pattern}, 0, false);
    int inked = 0;
    for (int y = 21; y < 84; ++y) {
      for (int x = 21; x < 84; ++x) inked += platform::pixelAt(display, x, y) != 0 ? 1 : 0;
    }
    return inked;
  }
};

TEST_F(SuppliedPatternsTest, GivenEachChartRowWhenItsPatternsFillASquareThenEachInksMoreThanTheOneBefore) {
  for (int row = 0; row < kChartRows; ++row) {
    // Starts below zero because the first pattern of a row may ink nothing, as pattern 0 does, and
    // the comparison is strict.
    int previous = -1;
    for (int column = 0; column < kChartColumns; ++column) {
      const int pattern = row * kChartColumns + column;
      const int inked = inkedPixels(pattern);
      EXPECT_GT(inked, previous) << "pattern " << pattern;
      previous = inked;
    }
    EXPECT_EQ(previous, 63 * 63) << "the last column of row " << row << " is solid";
  }
  EXPECT_EQ(inkedPixels(0), 0);
  EXPECT_EQ(inkedPixels(300), 0);
}

TEST_F(SuppliedPatternsTest, GivenTheSuppliedChartsWhenComparedWithTheFillThenTheyHoldExactlyWhatItDraws) {
  platform::clearScreen(display);
  drawPatternChart(session);
  const auto memory = platform::cpuMemory(display);
  const auto chart = readSupplied("KorvoIBM.Pic");
  // The size must be settled first: std::equal takes only the start of the chart and would read
  // past its end if the file were short.
  ASSERT_EQ(chart.size(), common::kMemoryBlockHeaderBytes + memory.size());
  EXPECT_TRUE(std::equal(memory.begin(), memory.end(), chart.begin() + common::kMemoryBlockHeaderBytes));
  // The two-plane chart comes with its companion of the second bank.
  EXPECT_EQ(readSupplied("KorvoPCI.Pic").size(), chart.size());
  EXPECT_EQ(readSupplied("KorvoPCI.Pid").size(), chart.size());
  EXPECT_NE(readSupplied("KorvoPCI.Pid"), readSupplied("KorvoPCI.Pic"));
}

// Key entries off the chart (as a key file may hold them) are taken as pattern
// 0 when the editor reaches them: Enter keeps 0, an arrow steps from 0.
TEST_F(SuppliedPatternsTest, GivenKeyEntriesOffTheChartWhenTheEditorReachesThemThenTheyStartOnPatternZero) {
  fake.machine.files.writeFile("KorvoIBM.Pic", readSupplied("KorvoIBM.Pic"));
  session.thematic.ranges.rangeCount = 3;
  auto& key = session.output.classKey.patterns;
  key[1] = -5;
  key[2] = 1000;
  key[3] = 301;
  key[kAllOthersEntry] = -1;
  key[kNoDataEntry] = 300;
  namespace scan = platform::scan;
  // Five Enters, one for each entry. Right takes entry 1 from 0 to 1, Enter leaves entry 2 at 0,
  // Down takes entry 3 from 0 to 20, Right takes All Others to 1, and the last Enter keeps No Data
  // at 300.
  fake.host.pressExtended(scan::kRight);
  fake.host.typeKeys("\r\r");
  fake.host.pressExtended(scan::kDown);
  fake.host.typeKeys("\r");
  fake.host.pressExtended(scan::kRight);
  fake.host.typeKeys("\r\r");
  patternEditor(session);
  EXPECT_EQ(key[1], 1);
  EXPECT_EQ(key[2], 0);
  EXPECT_EQ(key[3], 20);
  EXPECT_EQ(key[kAllOthersEntry], 1);
  EXPECT_EQ(key[kNoDataEntry], 300);  // the last pattern is on the key's scale
}

TEST(PatternEditorMoves, GivenTheChartEdgesWhenTheCursorKeysMoveThenThePatternStaysOnTheChart) {
  namespace scan = platform::scan;
  struct Case {
    int from, scanCode, to;
  };
  // A row holds 20 patterns, so 45 is row 2, column 5, and Up gives 25. Home, PgUp, End and PgDn
  // move diagonally, and each direction stops at its own edge: PgUp from 39, at the right end of
  // row 1, still goes up to 19. Right from 19 does not wrap to 20.
  const Case cases[] = {
      {45, scan::kUp, 25},    {45, scan::kDown, 65},    {45, scan::kLeft, 44},   {45, scan::kRight, 46},
      {45, scan::kHome, 24},  {45, scan::kPgUp, 26},    {45, scan::kEnd, 64},    {45, scan::kPgDn, 66},
      {19, scan::kRight, 19}, {20, scan::kLeft, 20},    {5, scan::kUp, 5},       {285, scan::kDown, 285},
      {0, scan::kHome, 0},    {299, scan::kPgDn, 299},  {39, scan::kPgUp, 19},   {280, scan::kEnd, 280},
  };
  for (const Case& c : cases) EXPECT_EQ(movedPattern(c.from, c.scanCode), c.to) << c.from << " key " << c.scanCode;
  EXPECT_EQ(chartCell(0).x, 0);
  EXPECT_EQ(chartCell(0).y, 5);
  // Pattern 299 is column 19 of row 14: 19 cells of 16 pixels make 304.
  EXPECT_EQ(chartCell(299).x, 304);
  EXPECT_EQ(chartCell(299).y, 14 * 13 + 5);
}

}  // namespace
}  // namespace korvo::output
