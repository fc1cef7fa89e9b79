// The legend and titles (F8 D) and the pattern assignment on the chart (F8 A)
// through the real program, on the grid of twenty regions with twenty ranges
// and the sample's light-to-dense class key.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/plot_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kLoadGrid = "<F9>LGRID.MAA<Enter>N\n";

// Settings words of the Options screen the legend reads.
constexpr int kTitleColourWord = word(SettingsWord::TitleColour), kLegendSideWord = word(SettingsWord::LegendSide);
constexpr int kArrangementWord = word(SettingsWord::LegendArrangement), kOrderWord = word(SettingsWord::LegendOrder);
constexpr int kTitleSizeWord = word(SettingsWord::TitleSize);

// twentyRanges: the grid's twenty ranges of 5; otherwise the sample's five ranges of 20.
RunOptions legendScript(const std::string& keys, std::map<int, int> words, bool twentyRanges = true) {
  RunOptions options;
  options.keys = kStart + kLoadGrid + keys;
  options.sampleWorkspace = true;
  options.copyFixtures = {"symbols/GRID.MAA", "symbols/GRID.Fmt", "symbols/GRID.Dat"};
  options.beforeRun = [words, twentyRanges](const fs::path& workDir) {
    if (twentyRanges) {
      fs::copy_file(fixturePath("symbols/GRID.ran"), workDir / "Korvo.ran", fs::copy_options::overwrite_existing);
    }
    patchSettingsWords(workDir / "korvobin.win", words);
  };
  return options;
}

TEST(Legend, GivenEachArrangementAndOrderWhenDrawnThenBoxesTextsAndTitlesStandWhereTheOptionsSay) {
  struct Case {
    const char* name;
    std::map<int, int> words;
    const char* golden;
    bool twentyRanges = true;
  };
  const Case cases[] = {
      {"LegendVerticalLowestFirstRight", {{kLegendSideWord, 1}}, "symbols/legend_vertical_lowest_right.png"},
      {"LegendVerticalHighestFirstLeft", {{kOrderWord, 1}}, "symbols/legend_vertical_highest_left.png"},
      {"LegendHorizontalLowestFirst", {{kArrangementWord, 1}, {kLegendSideWord, 1}},
       "symbols/legend_horizontal_lowest.png", false},
      {"LegendHorizontalHighestFirst", {{kArrangementWord, 1}, {kOrderWord, 1}, {kLegendSideWord, 1}},
       "symbols/legend_horizontal_highest.png", false},
      {"LegendWithoutTitle", {{kTitleColourWord, 0}, {kLegendSideWord, 1}}, "symbols/legend_no_title.png"},
      {"LegendLargeTitle", {{kTitleSizeWord, 1}, {kLegendSideWord, 1}}, "symbols/legend_large_title.png"},
  };
  for (const Case& c : cases) {
    const RunResult result = runKorvo(c.name, legendScript("<F8>D\n<dump legend>\n", c.words, c.twentyRanges));
    EXPECT_TRUE(tracedStartingWith(result, "prompt: Hatch : Draw, Assign, Load or Save?")) << c.name;
    expectMatchesGolden(result.dumpDir / "legend.png", c.golden);
  }
}

TEST(Legend, GivenTheChartWhenPatternsAreAssignedThenTheKeyChangesAndTheLegendIsDrawn) {
  // Class 1 goes one row down and two columns right, class 2 one column left;
  // Escape on class 3 leaves the editor keeping both changes.
  const RunResult result = runKorvo(
      "LegendAssign",
      legendScript("<F8>A\n<Down><Right><Right><dump chart>\n<Enter><Left><Enter><Esc>\n<F10>Y\n", {}));
  expectMatchesGolden(result.dumpDir / "chart.png", "symbols/pattern_chart_editing.png");
  const std::string key = readFile(result.workDir / "Korvo.key");
  EXPECT_EQ(key.substr(0, 14), " 0\r\n 62\r\n 40\r\n");
}

TEST(Legend, GivenAKeySavedUnderANameWhenLoadedThenItIsTheCurrentKey) {
  const RunResult result =
      runKorvo("LegendKeyFiles", legendScript("<F8>SMINE<Enter>\n<F8>LMINE<Enter>\n<F10>Y\n", {}));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Save Hatch Patterns to :"));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Load Hatch Patterns from :"));
  EXPECT_EQ(readFile(result.workDir / "MINE.key"), readFile(fs::path(KORVO_SAMPLE) / "Korvo.key"));
}

TEST(Legend, GivenAMissingKeyFileWhenLoadedThenTheProbeSaysSoAndTheNameIsAskedAgain) {
  const RunResult result = runKorvo("LegendKeyMissing", legendScript("<F8>LNOSUCH<Enter><Enter><Esc>\n", {}));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Not Found:NOSUCH.key"));
  EXPECT_EQ(traceCount(result, "prompt: Load Hatch Patterns from :"), 2);
}

}  // namespace
}  // namespace korvo::e2e
