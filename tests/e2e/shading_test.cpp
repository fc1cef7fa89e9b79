// Shading through the real program: the grid's variable read with F5, its
// twenty ranges from the workspace, F7 by hatch and by dots, then the legend.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kLoadGridAndData = "<F9>LGRID.MAA<Enter>N\n<F5>FGRID<Enter>\n<Enter>\n";

RunOptions shadingScript(const std::string& keys) {
  RunOptions options;
  options.keys = kStart + kLoadGridAndData + keys;
  options.sampleWorkspace = true;
  options.copyFixtures = {"symbols/GRID.MAA", "symbols/GRID.Fmt", "symbols/GRID.Dat"};
  options.beforeRun = [](const fs::path& workDir) {
    fs::copy_file(fixturePath("symbols/GRID.ran"), workDir / "Korvo.ran", fs::copy_options::overwrite_existing);
  };
  return options;
}

TEST(Shading, GivenTheGridsVariableWhenShadedByHatchThenTheLegendExplainsTheClasses) {
  const RunResult result = runKorvo("ShadeHatch", shadingScript("<F7>HC\n<dump hatch>\n<F8>D\n<dump legend>\n"));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Color with : Hatch or Dots?"));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Color : Clear, NoClear?"));
  expectMatchesGolden(result.dumpDir / "hatch.png", "symbols/e2e_shading_hatch.png");
  expectMatchesGolden(result.dumpDir / "legend.png", "symbols/e2e_shading_hatch_legend.png");
}

TEST(Shading, GivenTheGridsVariableWhenShadedByDotsThenTheDotValueIsCheckedAndDotsDrawn) {
  const RunResult result =
      runKorvo("ShadeDots", shadingScript("<F7>D0.01<Enter><Enter>1<Enter>3NC\n<dump dots>\n"));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Each Dot ="));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Dot value too small.  Press ENTER"));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Dot diameter (0 Thru 9)?"));
  expectMatchesGolden(result.dumpDir / "dots.png", "symbols/e2e_shading_dots.png");
}

TEST(Shading, GivenDataLabelsWhenShadedWithoutClearingThenTheHatchGoesOverTheValuesOnTheMap) {
  const RunResult result = runKorvo(
      "ShadeNoClearOverDataLabels",
      shadingScript("<F7>HC\n<F6>DL\n<dump large>\n<F7>HC\n<F6>DM\n<dump medium>\n<F7>HC\n<F6>DS\n<dump small>\n"
                    "<F7>HN\n<dump noclear>\n"));
  expectMatchesGolden(result.dumpDir / "large.png", "symbols/e2e_labels_data_large.png");
  expectMatchesGolden(result.dumpDir / "medium.png", "symbols/e2e_labels_data_medium.png");
  expectMatchesGolden(result.dumpDir / "small.png", "symbols/e2e_labels_data_small.png");
  expectMatchesGolden(result.dumpDir / "noclear.png", "symbols/e2e_shading_noclear.png");
}

// Escape leaves F7 at once: the shading on the screen stays, and the fill
// keeps the method of the last finished dialogue (the legend boxes stay
// hatched although the escaped dialogue had chosen dots).
TEST(Shading, GivenAHatchedMapWhenADotsDialogueIsEscapedThenTheMapAndTheFillStayAsTheyWere) {
  const RunResult result = runKorvo(
      "ShadeEscapedDialogue",
      shadingScript("<F7>HC\n<dump hatch>\n<F7><Esc>\n<F7>D5<Enter><Esc>\n<F7>D5<Enter>2<Esc>\n<dump escaped>\n<F8>D\n<dump legend>\n"));
  EXPECT_EQ(traceCount(result, "prompt: Color with : Hatch or Dots?"), 4);
  EXPECT_EQ(traceCount(result, "prompt: Dot diameter (0 Thru 9)?"), 2);
  EXPECT_EQ(readBytes(result.dumpDir / "escaped.png"), readBytes(result.dumpDir / "hatch.png"));
  expectMatchesGolden(result.dumpDir / "legend.png", "symbols/e2e_shading_hatch_legend.png");
}

}  // namespace
}  // namespace korvo::e2e
