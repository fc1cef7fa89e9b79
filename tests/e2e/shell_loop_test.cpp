// The start-up's title screen and the main loop's hidden codes, headless.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/memory_block.h"
#include "e2e/e2e_support.h"
#include "platform/fonts.h"

namespace korvo::e2e {
namespace {

// The rows of a supplied screen file as a text dump shows them.
std::vector<std::string> screenFileRows(const std::string& name) {
  const auto file = readBytes(std::filesystem::path(KORVO_DATA) / name);
  std::vector<std::uint8_t> cells(4000, 0);
  common::copyMemoryBlock(file, cells);
  std::vector<std::string> rows;
  for (int row = 0; row < 25; ++row) {
    std::string text;
    for (int column = 0; column < 80; ++column) {
      text += static_cast<char>(cells[static_cast<std::size_t>(160 * row + 2 * column)]);
    }
    rows.push_back(platform::cp437ToUtf8(text));
  }
  return rows;
}

TEST(ShellTitle, GivenTheTitleScreenWhenOtherKeysComeFirstThenTheyAreThrownAwayUntilEnter) {
  RunOptions options;
  options.copyFixtures = shellWorkspaceFixtures();
  options.keys = "x<F1><Esc><#251><dump title><Enter><dump home>";
  const RunResult result = runKorvo("shell_title_wait", options);
  EXPECT_EQ(dumpRows(result, "title"), screenFileRows("KORVOENT.MEN"));
  EXPECT_EQ(dumpRows(result, "home"), screenFileRows("korvohp1.Men"));
  EXPECT_TRUE(traceLinesStartingWith(result, "prompt:").empty());
  // The 251 went with the other keys: both start-up beeps stay silent.
  EXPECT_EQ(traceCount(result, "beep (silent)"), 2);
  EXPECT_EQ(traceCount(result, "beep"), 0);
  const std::vector<std::string> switches{"screen: map", "screen: map", "screen: text", "screen: text"};
  EXPECT_EQ(traceLinesStartingWith(result, "screen:"), switches);
}

TEST(ShellHiddenCodes, GivenTheMapWhenSnapshotTakenAndTheTextScreenShownThenCode246BringsTheMapBack) {
  RunOptions options;
  options.copyFixtures = shellWorkspaceFixtures();
  options.copyFixtures.push_back("maps/SAMPLE.MAA");
  options.keys = "<Enter><F9>LSAMPLE.MAA<Enter>N<#247><dump snap><#254><dump text><#246><dump back><#252><F1><Esc>";
  const RunResult result = runKorvo("shell_hidden_snapshot", options);
  const auto snap = readBytes(result.dumpDir / "snap.png");
  ASSERT_FALSE(snap.empty());
  EXPECT_EQ(snap, readBytes(result.dumpDir / "back.png"));
  EXPECT_EQ(dumpRows(result, "text"), std::vector<std::string>(25, std::string(80, ' ')));
  const auto switches = traceLinesStartingWith(result, "screen:");
  ASSERT_GE(switches.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(switches.end() - 2, switches.end()),
            (std::vector<std::string>{"screen: text", "screen: map"}));
  // The codes reach no command: the only question is the Help of the last F1.
  EXPECT_EQ(traceLinesStartingWith(result, "prompt: Help"), std::vector<std::string>{"prompt: Help : Screens or on Files?"});
  EXPECT_EQ(traceCount(result, "beep"), 0);
}

}  // namespace
}  // namespace korvo::e2e
