// The world sample that `make run` opens: its files load within the store's
// limits, and the typical road through it draws the map the goldens show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "e2e/e2e_support.h"
#include "import/tool_run.h"

namespace korvo::importer::testing {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";

// The workspace as `make run` makes it: the sample's files without the
// settings source, and the settings generated from it.
e2e::RunOptions worldWorkspace(const std::string& keys) {
  e2e::RunOptions options;
  options.keys = keys;
  for (const auto& entry : fs::directory_iterator(KORVO_WORLD_SAMPLE)) {
    const std::string name = entry.path().filename().string();
    if (name != "settings.txt") options.files[name] = e2e::readFile(entry.path());
  }
  options.files["korvobin.win"] = e2e::readFile(fs::path(KORVO_DATA) / "world" / "korvobin.win");
  return options;
}

TEST(WorldSample, GivenTheSampleWhenItsMapFilesAreReadThenEachKeepsTheStoreLimits) {
  const auto names = readTextItems(KORVO_WORLD_SAMPLE, "WORLD.MAL");
  ASSERT_GE(names.size(), 2u);
  int regions = 0;
  for (const auto& name : names) {
    const auto store = readMapFile(KORVO_WORLD_SAMPLE, name);
    EXPECT_LE(store->regionCount, 200) << name;
    EXPECT_LE(store->usedSlots(), 6001) << name;
    regions += store->regionCount;
  }
  const auto records = readRecords(KORVO_WORLD_SAMPLE, "WORLD.Dat", 5, 1);
  EXPECT_EQ(static_cast<int>(records.size()), regions);
  EXPECT_EQ(readTextItems(KORVO_WORLD_SAMPLE, "WORLD.Fmt"),
            (std::vector<std::string>{"name$", "gdp_head", "pop_mill", "gdp_bill", "income"}));
}

// The typical road on the sample, as the README walks it: the map, the
// figures of GDP per head and their statistics in the sample's ranges, the
// map shaded with titles and legend, a picture of the screen, a plot into a
// file.
const std::string kTypicalRoad = kStart +
                                  "<F9>LWORLD.MAL<Enter>Y\n<dump world>\n"
                                  "<F5>FWORLD<Enter>\n<Enter>\n"
                                  "<F5>RA\n<dump stats>\n"
                                  "<F7>HC\n"
                                  "<F8>D\n<dump legend>\n"
                                  "<F4>SWORLD<Enter>\n"
                                  "<F2>PWORLD<Enter>\n";

TEST(WorldSample, GivenTheWorkspaceWhenTheTypicalRoadIsTakenThenMapPictureAndPlotAreTheGoldenOnes) {
  const e2e::RunResult result = e2e::runKorvo("WorldSampleRoad", worldWorkspace(kTypicalRoad));
  for (const char* file : {"WORLD1.MAA", "WORLD5.MAA"}) {
    EXPECT_TRUE(e2e::traced(result, std::string("file: read ") + file)) << file;
  }
  const auto asked = std::find(result.traceLines.begin(), result.traceLines.end(),
                               "prompt: Is this a Lat-Long Map File : Yes or No?");
  const auto saving = std::find(asked, result.traceLines.end(), "prompt: Screen Image : Load or Save?");
  ASSERT_NE(saving, result.traceLines.end());
  EXPECT_TRUE(std::none_of(asked, saving, [](const std::string& l) { return l.starts_with("error:"); }));
  e2e::expectMatchesGolden(result.dumpDir / "world.png", "import/world_map.png");
  EXPECT_TRUE(e2e::tracedStartingWith(result, "prompt: Data : File, Variable or Ranges?"));
  EXPECT_FALSE(e2e::tracedStartingWith(result, "prompt:  Warning! Out-of-order data file."));
  e2e::expectMatchesGolden(result.dumpDir / "stats.txt", "import/world_stats.txt");
  e2e::expectMatchesGolden(result.dumpDir / "legend.png", "import/world_legend.png");
  // The picture saved of it turns into the same image.
  const auto converted = runTool(KORVO_PIC2PNG_BINARY, {"WORLD.pic", "world-picture.png"}, result.workDir);
  ASSERT_EQ(converted.exitStatus, 0) << converted.err;
  EXPECT_EQ(e2e::readFile(result.workDir / "world-picture.png"), e2e::readFile(result.dumpDir / "legend.png"));
  EXPECT_TRUE(e2e::traced(result, "file: write WORLD.Plt"));
  e2e::expectMatchesGolden(result.workDir / "WORLD.Plt", "import/world_plot.Plt");
}

}  // namespace
}  // namespace korvo::importer::testing
