// Start-up, prompts, errors and Quit of the real program, headless.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/memory_block.h"
#include "e2e/e2e_support.h"
#include "e2e/plot_support.h"
#include "platform/fonts.h"

namespace korvo::e2e {
namespace {

// Gives the position of the first trace line equal to the whole of `line`. A line that never came
// gives traceLines.size(), one past the last index, so a caller that needs the line to be there
// must check for that value itself.
std::ptrdiff_t firstIndex(const RunResult& result, const std::string& line) {
  return std::find(result.traceLines.begin(), result.traceLines.end(), line) - result.traceLines.begin();
}

// The rows of a supplied screen file as a text dump shows them.
std::vector<std::string> screenFileRows(const std::string& name) {
  const auto file = readBytes(std::filesystem::path(KORVO_DATA) / name);
  // 25 rows of 80 cells at two bytes a cell make 4000 bytes.
  std::vector<std::uint8_t> cells(4000, 0);
  common::copyMemoryBlock(file, cells);
  std::vector<std::string> rows;
  for (int row = 0; row < 25; ++row) {
    std::string text;
    // A row takes 160 bytes and only the first byte of each cell is text: row 1, column 2 is read
    // at 160 + 4 = 164, and the byte at 165 is skipped.
    for (int column = 0; column < 80; ++column) text += static_cast<char>(cells[static_cast<std::size_t>(160 * row + 2 * column)]);
    rows.push_back(platform::cp437ToUtf8(text));
  }
  return rows;
}

struct StartCase {
  const char* name;
  std::string missing;  // the workspace file left out, or none
  // One Enter leaves the title; each message or question before it takes one more. Without
  // Korvo.ran that is the message, the file name question and the title: 3.
  int entersToHome;
  std::vector<std::string> questions;
};

// Missing here and not supplied either.
TEST(ShellStartUp, GivenEachWorkspaceFileMissingWhenStartedThenHelpScreenOneIsReachedAfterItsQuestions) {
  const std::vector<StartCase> cases{
      {"all", "", 1, {}},
      {"no_win", "korvobin.win", 1, {}},
      {"no_txt", "Korvo.txt", 1, {}},
      {"no_ran", "Korvo.ran", 3, {"prompt: Not Found:Korvo.ran Press Enter", "prompt: Load Data Ranges from :"}},
      {"no_key", "Korvo.key", 2, {"prompt: Not Found:korvo.key Press Enter"}},
  };
  for (const auto& c : cases) {
    RunOptions options;
    options.dataDir = suppliedFilesWithoutWorkspace();
    for (const auto& fixture : shellWorkspaceFixtures()) {
      // The empty name needs its own test because every string ends with the empty string: without
      // it the "all" case would copy no fixture. Matching at the end lets a fixture carry a folder
      // before its name.
      if (c.missing.empty() || !fixture.ends_with(c.missing)) options.copyFixtures.push_back(fixture);
    }
    for (int i = 0; i < c.entersToHome; ++i) options.keys += "<Enter>";
    options.keys += "<dump home>";
    const RunResult result = runKorvo(std::string("shell_start_") + c.name, options);
    EXPECT_EQ(dumpRows(result, "home"), screenFileRows("korvohp1.Men")) << c.name;
    for (const auto& question : c.questions) EXPECT_EQ(traceCount(result, question), 1) << c.name << ": " << question;
    int notFound = 0;
    for (const auto& line : result.traceLines) notFound += line.starts_with("prompt: Not Found:") ? 1 : 0;
    // Counts the messages for whatever file, so one about an unexpected name fails too. A missing
    // korvobin.win or Korvo.txt must bring none.
    EXPECT_EQ(notFound, c.missing == "Korvo.ran" || c.missing == "Korvo.key" ? 1 : 0) << c.name;
  }
}

TEST(ShellStartUp, GivenNoWorkspaceAtAllWhenStartedThenBothTablesAreAskedForAndTheTitleWaits) {
  RunOptions options;
  options.dataDir = suppliedFilesWithoutWorkspace();
  // Two Not Found messages, the range file question and the title take one Enter each.
  options.keys = "<Enter><Enter><Enter><Enter><dump home>";
  const RunResult result = runKorvo("shell_start_fresh", options);
  EXPECT_EQ(dumpRows(result, "home"), screenFileRows("korvohp1.Men"));
  // The key is looked for before the ranges. A key message that never came would have the trace's
  // length as its index and fail here.
  EXPECT_LT(firstIndex(result, "prompt: Not Found:korvo.key Press Enter"),
            firstIndex(result, "prompt: Not Found:Korvo.ran Press Enter"));
}

TEST(ShellHiddenCodes, GivenTheSilentStartWhenCode251IsTypedThenBeepsSound) {
  RunOptions options;
  options.copyFixtures = shellWorkspaceFixtures();
  options.keys = "<Enter><F1><Esc><#251><F1><Esc>";
  const RunResult result = runKorvo("shell_hidden_beeps", options);
  const auto firstSounding = firstIndex(result, "beep");
  // Without this check a run that never sounded would give the trace's length, and the order test
  // below would pass.
  ASSERT_LT(firstSounding, static_cast<std::ptrdiff_t>(result.traceLines.size()));
  EXPECT_GE(traceCount(result, "beep (silent)"), 2);
  // base() of a reverse iterator points one past the element found: a last silent beep at index 4
  // gives 5 here, so a first sounding beep at 6 passes.
  const auto lastSilent =
      std::find(result.traceLines.rbegin(), result.traceLines.rend(), "beep (silent)").base() - result.traceLines.begin();
  EXPECT_LT(lastSilent, firstSounding);
  EXPECT_EQ(traceCount(result, "beep"), 1);
}

TEST(ShellPrompt, GivenTheMapScreenWithTheSecondBankWhenAQuestionIsAnsweredThenTheScreenIsUnchanged) {
  RunOptions options;
  options.copyFixtures = shellWorkspaceFixtures();
  options.copyFixtures.push_back("maps/SAMPLE.MAA");
  options.extraArguments = {"--second-bank"};
  options.keys = "<Enter><F9>LSAMPLE.MAA<Enter>N<dump before><F4><Esc><dump after>";
  const RunResult result = runKorvo("shell_map_strip", options);
  // Shows that the question really came up between the two dumps; otherwise equal pictures would
  // prove nothing.
  EXPECT_EQ(traceCount(result, "prompt: Screen Image : Load or Save?"), 1);
  const auto before = readBytes(result.dumpDir / "before.png");
  // Two empty reads would compare equal, so the first picture must hold something.
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before, readBytes(result.dumpDir / "after.png"));
}

TEST(ShellProbe, GivenAMissingFileWhenProbedLoudlyOrSilentlyThenOnlyTheLoudProbeShowsNotFound) {
  RunOptions options;
  options.copyFixtures = shellWorkspaceFixtures();
  options.copyFixtures.push_back("maps/SAMPLE.MAA");
  // Type a missing file (loud probe), then save a screen image (silent overwrite probe).
  options.keys = "<Enter><F1>FTNOSUCH.TXT<Enter><Enter><Esc><F9>LSAMPLE.MAA<Enter>N<F4>SPIC<Enter>";
  const RunResult result = runKorvo("shell_probe", options);
  EXPECT_EQ(traceCount(result, "prompt: Not Found:NOSUCH.TXT Press Enter"), 1);
  EXPECT_EQ(traceCount(result, "prompt: Not Found:PIC.pic Press Enter"), 0);
  // The error is traced twice although only one message is shown: the silent probe also fails, but
  // asks nothing.
  EXPECT_EQ(traceCount(result, "error: 53"), 2);
  EXPECT_TRUE(std::filesystem::exists(result.workDir / "PIC.pic"));
}

TEST(ShellProbe, GivenAnUnmappedDriveWhenShownThenDiskNotReadyOffersRetryUntilAbort) {
  RunOptions options;
  options.copyFixtures = shellWorkspaceFixtures();
  options.keys = "<Enter><F1>FSA:X<Enter>xra<Esc>";
  const RunResult result = runKorvo("shell_retry_abort", options);
  // Asked at the first failure, again after x, which is no answer, and again after r has retried
  // in vain; a then ends it. Only the first try and the retry touch the drive, hence two errors 71
  // below.
  EXPECT_EQ(traceCount(result, "prompt: Disk Not Ready. Retry or Abort?"), 3);
  EXPECT_EQ(traceCount(result, "error: 71"), 2);
}

TEST(ShellQuit, GivenQuitWhenStartedAgainThenSettingsAndTextsComeBackAndTheFilesKeepTheirForm) {
  RunOptions first;
  first.copyFixtures = shellWorkspaceFixtures();
  first.keys = "<Enter><#249><#244><F10>Y";
  const RunResult quit = runKorvo("shell_quit_first", first);
  EXPECT_EQ(quit.exitStatus, 0);
  const auto settings = readBytes(quit.workDir / "korvobin.win");
  // Stops the test here on a wrong length, before single words are read out of the file.
  ASSERT_EQ(settings.size(), 79u);
  const auto settingsFile = quit.workDir / "korvobin.win";
  EXPECT_EQ(settingsWordOf(settingsFile, word(SettingsWord::PlotLayout)), 1);        // set by code 249
  EXPECT_EQ(settingsWordOf(settingsFile, word(SettingsWord::LegendValueStyle)), 1);  // set by code 244
  EXPECT_EQ(settingsWordOf(settingsFile, word(SettingsWord::FrameColour)), 2);       // as read
  EXPECT_EQ(readFile(quit.workDir / "Korvo.txt"), readFile(fixturePath("shell/Korvo.txt")));
  EXPECT_EQ(readFile(quit.workDir / "Korvo.ran"), readFile(fixturePath("shell/Korvo.ran")));
  EXPECT_EQ(readFile(quit.workDir / "Korvo.key"), readFile(fixturePath("shell/Korvo.key")));

  RunOptions second;
  for (const char* name : {"korvobin.win", "Korvo.txt", "Korvo.ran", "Korvo.key"}) {
    // The second run gets just what the first one left, and no hidden code is typed in it, so the
    // changed settings can come only from the file.
    second.files[name] = readFile(quit.workDir / name);
  }
  second.keys = "<Enter><F10>Y";
  const RunResult again = runKorvo("shell_quit_second", second);
  EXPECT_EQ(again.exitStatus, 0);
  // The whole file is compared, so a start and Quit without changes must leave each byte as it
  // was, the two words set by codes included.
  EXPECT_EQ(readBytes(again.workDir / "korvobin.win"), settings);
  EXPECT_EQ(readFile(again.workDir / "Korvo.txt"), readFile(fixturePath("shell/Korvo.txt")));
}

}  // namespace
}  // namespace korvo::e2e
