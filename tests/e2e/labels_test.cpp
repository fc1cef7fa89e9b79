// Labels and comments through the real program: F6 on a grid of twenty
// regions, names in each size, typed comments, and the comment file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
// N answers the question whether the map is a Lat-Long file; the sample map in the map tests is
// loaded with Y.
const std::string kLoadGrid = "<F9>LGRID.MAA<Enter>N\n";

// Puts the start-up keys and the loading of the grid before the given keys, so a test's own script
// begins with the grid map on the screen.
RunOptions gridScript(const std::string& keys) {
  RunOptions options;
  options.keys = kStart + kLoadGrid + keys;
  options.sampleWorkspace = true;  // its settings, ranges and class key: a clean start
  options.copyFixtures = {"symbols/GRID.MAA", "symbols/GRID.Fmt", "symbols/GRID.Dat"};
  return options;
}

TEST(Labels, GivenTheGridWhenLabelledWithNamesInEachSizeThenTheNamesStandInTheirRegions) {
  struct Case {
    const char* size;
    const char* golden;
  };
  const Case cases[] = {{"L", "symbols/labels_names_large.png"},
                        {"M", "symbols/labels_names_medium.png"},
                        {"S", "symbols/labels_names_small.png"}};
  // The size letter serves both as the end of the run's name and as the key that answers the size
  // question: "L" gives the run LabelNamesL and the keys <F6>NL.
  for (const Case& c : cases) {
    const RunResult result =
        runKorvo(std::string("LabelNames") + c.size, gridScript(std::string("<F6>N") + c.size + "\n<dump map>\n"));
    EXPECT_TRUE(tracedStartingWith(result, "prompt: Label with : Names, Data or Comments?")) << c.size;
    EXPECT_TRUE(tracedStartingWith(result, "prompt: Label : Large, Medium or Small?")) << c.size;
    expectMatchesGolden(result.dumpDir / "map.png", c.golden);
  }
}

TEST(Labels, GivenTheTextScreenWhenLabelThenTheUserIsToldAMenuCannotBeLabelled) {
  // F1 S 1 leaves the map for a text screen before F6 is pressed; the Enter after it answers the
  // refusal.
  const RunResult result = runKorvo("LabelMenu", gridScript("<F1>S1<F6><Enter>\n"));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: You cannot Label a Menu. Press Enter"));
}

TEST(Labels, GivenNoDataWhenDataLabelsAreAskedForThenTheUserIsSentToLoadAVariable) {
  // The grid's format and data files are in the directory, but the script never reads a variable
  // from them with F5, so there is nothing to label with.
  const RunResult result = runKorvo("LabelNoData", gridScript("<F6>D<Enter>\n"));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Press Enter, Read DATA VARIABLE with F5"));
}

TEST(Comments, GivenTypedCommentsWhenSavedErasedLoadedAndDrawnThenTheyComeBackInEachSize) {
  // Ctrl-Home steps the typing size from medium to large, Ctrl-End back down;
  // each change puts the cell at the top left.
  const std::string typing =
      "<CtrlHome>BIG<CtrlEnd><Down><Down><Down>Medium note"
      "<CtrlEnd><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down>small words here\n";
  // Since each size change returns the cell to the top, the Downs count from there: "Medium note"
  // starts 3 steps down and "small words here" 10. The buffer is erased and the map loaded anew
  // between saving and loading, so the text in the second picture has to come from the file.
  const RunResult result = runKorvo(
      "CommentsRoundTrip",
      gridScript(typing + "<dump typed>\n<F6>CSNOTES<Enter>\n<F6>CE\n<F9>LGRID.MAA<Enter>N\n"
                          "<F6>CLNOTES<Enter>\n<F6>CD\n<dump drawn>\n"));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Comment Buffer: Draw,Erase,Load or Save?"));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Save Comments to :"));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Load Comments from :"));
  const auto file = readBytes(result.workDir / "NOTES.cmt");
  // Seven header bytes come before the 4440 cells. The check is fatal because the bytes are
  // indexed next.
  ASSERT_EQ(file.size(), 7u + 4440u);
  EXPECT_EQ(file[0], 0xFD);
  expectMatchesGolden(result.dumpDir / "typed.png", "symbols/comments_typed.png");
  expectMatchesGolden(result.dumpDir / "drawn.png", "symbols/comments_drawn.png");
}

TEST(Comments, GivenCommentsWhenErasedAndSavedThenTheFileHolds4440ZeroBytes) {
  // Going up to large and back down leaves the size at medium but puts the cell at the top left,
  // where the text is typed before it is erased.
  const RunResult result =
      runKorvo("CommentsErased", gridScript("<CtrlHome><CtrlEnd>Gone soon\n<F6>CE\n<F6>CSEMPTY<Enter>\n"));
  const auto file = readBytes(result.workDir / "EMPTY.cmt");
  ASSERT_EQ(file.size(), 7u + 4440u);
  EXPECT_EQ(file[0], 0xFD);
  // The length is stored low byte first: 4440 is 0x1158, so byte 5 is 0x58 and byte 6 is 0x11.
  EXPECT_EQ(file[5] | (file[6] << 8), 4440);
  EXPECT_TRUE(std::all_of(file.begin() + 7, file.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(Labels, GivenLabelledNamesWhenCtrlRightEntersRegionMarkingThenALabelMovesWithTheArrows) {
  // The names are drawn a second time after Escape, so the picture is taken from a fresh labelling
  // and not from the marking mode itself. The label is moved two steps right and one down.
  const RunResult result = runKorvo(
      "LabelMove", gridScript("<F6>NM\n<CtrlRight><CtrlRight><Right><Right><Down><Esc>\n<F6>NM\n<dump moved>\n"));
  expectMatchesGolden(result.dumpDir / "moved.png", "symbols/labels_moved.png");
}

}  // namespace
}  // namespace korvo::e2e
