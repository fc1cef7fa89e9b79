// The README's sessions one after another in one workspace as `make run`
// makes it (the world sample, Norvania's maps, the grid with its ranges and
// key), each a run of its own as a user starts korvo again: every section
// finds the files it uses and loads what it needs itself, so that no
// question of a missing file comes and each map looks as the README shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "support/scratch_directory.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

// As the Makefile's run target makes it.
fs::path makeRunWorkspace() {
  const fs::path workspace = testing::scratchDirectory("readme-sessions");
  auto copyIn = [&](const fs::path& file) {
    fs::copy_file(file, workspace / file.filename(), fs::copy_options::overwrite_existing);
  };
  for (const auto& entry : fs::directory_iterator(KORVO_SAMPLE)) {
    const std::string extension = entry.path().extension().string();
    if (extension.size() == 4 && extension.starts_with(".MA")) copyIn(entry.path());
  }
  for (const auto& entry : fs::directory_iterator(fixturePath("symbols"))) {
    if (entry.path().stem() == "GRID") copyIn(entry.path());
  }
  for (const auto& entry : fs::directory_iterator(KORVO_WORLD_SAMPLE)) {
    if (entry.path().filename() != "settings.txt") copyIn(entry.path());
  }
  copyIn(fs::path(KORVO_DATA) / "world" / "korvobin.win");
  return workspace;
}

struct Session {
  const char* name;
  std::string keys;
};

// A session runs in a copy of the workspace, which then takes what the run left.
RunResult runSession(const fs::path& workspace, const Session& session) {
  RunOptions options;
  options.keys = session.keys;
  options.beforeRun = [&](const fs::path& workDir) {
    for (const auto& entry : fs::directory_iterator(workspace)) {
      fs::copy_file(entry.path(), workDir / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
  };
  RunResult result = runKorvo(std::string("ReadmeSession") + session.name, options);
  fs::remove_all(workspace);
  fs::create_directories(workspace);
  for (const auto& entry : fs::directory_iterator(result.workDir)) {
    fs::copy_file(entry.path(), workspace / entry.path().filename());
  }
  return result;
}

std::string repeated(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += key;
  return keys;
}

TEST(ReadmeSessions, GivenTheMakeRunWorkspaceWhenEverySessionIsTakenInOrderThenEachFindsWhatItLoads) {
  const fs::path workspace = makeRunWorkspace();
  const std::string lakeBox = repeated("<CtrlPgDn>", 18) + repeated("<Right>", 6) + repeated("<Up>", 4);
  const std::vector<Session> sessions{
      {"FirstSession", "<Enter><F9>LSAMPLE.MAA<Enter>Y\n" + lakeBox + "<F3>I<F4>SLAKE<Enter>\n<F1>S3<F3>RC<F10>Y\n"},
      {"FirstSessionAgain", "<Enter><F1>FP<Enter>\n<dump pictures>\n<F4>LLAKE<Enter>\n"},
      // F5: a typed bound made shorter with Del, as the section says.
      {"DataAndRanges",
       "<Enter><F9>LWORLD.MAL<Enter>Y\n<F5>FWORLD<Enter>\n<Enter>\n<F5>RA\n<dump statistics>\n"
       "<F5>RSMYRANGES<Enter>\n<F10>Y\n"},
      // F7, F8, F6 on the grid: its ranges and its key loaded first, the map
      // zoomed out into a box at the right, clear of the legend.
      {"ShadingAndLegend",
       "<Enter><F9>LGRID.MAA<Enter>N\n<F5>FGRID<Enter>\n<Enter>\n<F5>RLGRID<Enter>\n<F5>RA\n<F8>LGRID<Enter>\n"
       "<F3>RC\n" + repeated("<CtrlPgDn>", 6) + repeated("<Right>", 40) + "<F3>O\n<F7>HC\n<F8>D\n<dump grid>\n"
       "<F6>NM\n<F10>Y\n"},
      {"WorldMap",
       "<Enter><F9>LWORLD.MAL<Enter>Y\n<F5>FWORLD<Enter>\n<Enter>\n<F5>RLWORLD<Enter>\n<F5>RA\n<F8>LWORLD<Enter>\n"
       "<F7>HC\n<F8>D\n<dump world>\n<F4>SWORLD<Enter>\n<F2>PWORLD<Enter>\n<wait><F10>Y\n"},
  };
  for (const Session& session : sessions) {
    const RunResult result = runSession(workspace, session);
    EXPECT_EQ(result.exitStatus, 0) << session.name << ": " << result.output;
    // No message ("Not Found:NAME Press Enter", "Press Enter, Read MAP FILE
    // with F9", ...) and no question for a missing range file.
    for (const auto& prompt : traceLinesStartingWith(result, "prompt: ")) {
      EXPECT_EQ(prompt.find("Press Enter"), std::string::npos) << session.name << ": " << prompt;
    }
    EXPECT_FALSE(tracedStartingWith(result, "prompt: Load Data Ranges from : ")) << session.name;
    EXPECT_EQ(result.traceLines.back(), "exit: 0") << session.name;
  }
  EXPECT_TRUE(fs::exists(workspace / "LAKE.pic"));
  EXPECT_TRUE(fs::exists(workspace / "MYRANGES.ran"));
  EXPECT_TRUE(fs::exists(workspace / "WORLD.pic"));
  EXPECT_TRUE(fs::exists(workspace / "WORLD.Plt"));
  expectMatchesGolden(testing::testTemporaryRoot() / "e2e" / "ReadmeSessionShadingAndLegend" / "out" / "grid.png",
                      "readme/grid_shaded_legend.png");
  // The world as the README's picture of its section shows it, after the grid's session.
  expectMatchesGolden(testing::testTemporaryRoot() / "e2e" / "ReadmeSessionWorldMap" / "out" / "world.png",
                      "import/world_legend.png");
}

}  // namespace
}  // namespace korvo::e2e
