/*
 * Runs the shell's main loop over a prepared key queue and checks what it leaves behind: flags,
 * settings bytes, screen cells and trace lines. The loop is left by an exception: SwitchedOff when
 * the keys run out, which runKeys absorbs, or ProgramEnd when quitting is confirmed. The session
 * outlives a run, so a test can queue more keys and run again on the state the first run left.
 */
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include "shell/errors.h"
#include "shell/fake_host.h"
#include "shell/screens.h"
#include "shell/trace_reader.h"

namespace korvo::shell {
namespace {

// Runs passes until the key queue runs out.
void runKeys(testing::FakeSession& fake) {
  try {
    runMainLoop(fake.session);
  } catch (const platform::SwitchedOff&) {
  }
}

// The cast keeps codes above 127 in the range 0 to 255, whatever the sign of char.
void typeCode(testing::FakeSession& fake, int code) {
  fake.host.keys.push_back(platform::Key::typed(static_cast<std::uint8_t>(code)));
}

TEST(HiddenCodes, GivenEachFlagCodeWhenTypedThenItsFlagOrSettingIsSet) {
  testing::FakeSession fake("hidden_flags");
  for (const int code : {243, 250, 244, 249, 251}) typeCode(fake, code);
  runKeys(fake);
  // A reference, not a copy, so the checks after the second run see the new values.
  const auto& keys = fake.session.shell.keys;
  EXPECT_TRUE(keys.skipNextShadingPass);
  EXPECT_TRUE(keys.stopNextZoomIn);
  EXPECT_EQ(keys.beepOff, 0);
  EXPECT_EQ(fake.session.shell.workspace.settingsBlock[15], 1);
  EXPECT_EQ(fake.session.shell.workspace.settingsBlock[9], 1);
  EXPECT_EQ(fake.host.tones, 0);  // the codes never reach a command, nothing beeps
  for (const int code : {245, 248, 252}) typeCode(fake, code);
  runKeys(fake);
  EXPECT_EQ(keys.beepOff, 1);
  EXPECT_EQ(fake.session.shell.workspace.settingsBlock[15], 0);
  EXPECT_EQ(fake.session.shell.workspace.settingsBlock[9], 0);
}

TEST(HiddenCodes, GivenTheListIsShownWhenAHiddenCodeIsTypedThenItHasNoEffect) {
  testing::FakeSession fake("hidden_list_active");
  fake.session.shell.keys.variableListActive = 1;
  typeCode(fake, 251);
  runKeys(fake);
  // beepOff starts at 1 and 251 would set it to 0, so the unchanged 1 shows that the code was
  // ignored.
  EXPECT_EQ(fake.session.shell.keys.beepOff, 1);
}

TEST(HiddenCodes, GivenASnapshotWhenTheScreenChangesThenCode246BringsItBack) {
  testing::FakeSession fake("hidden_snapshot");
  showTextScreen(fake.session);
  platform::pokeText(fake.machine.display, 5, 5, "KEEP", kNormalAttribute);
  typeCode(fake, 247);
  typeCode(fake, 254);
  runKeys(fake);
  // The blank proves that 254 really replaced the screen; without it the K found later could be
  // the one first written.
  EXPECT_EQ(platform::textCharAt(fake.machine.display, 5, 5), ' ');
  typeCode(fake, 246);
  runKeys(fake);
  EXPECT_EQ(platform::textCharAt(fake.machine.display, 5, 5), 'K');
  EXPECT_EQ(fake.session.shell.screen.screenMode, ScreenMode::TextScreen);
}

TEST(MainLoop, GivenQuitAnsweredNoWhenF10IsPressedThenTheLoopGoesOnAndBeepsOnce) {
  testing::FakeSession fake("quit_no");
  const auto trace = testing::openTrace(fake);
  fake.host.pressExtended(platform::scan::kF10);
  fake.host.typeKeys("xn");
  runKeys(fake);
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::countLines(lines, "prompt: Quit Korvo : Yes or No?"), 2);
  // One beep before each question, one after the command.
  EXPECT_EQ(testing::countLines(lines, "beep (silent)"), 3);
  // This is the first file a confirmed quit writes, so its absence shows that no saving began.
  EXPECT_FALSE(std::filesystem::exists(fake.machine.files.options().workingDir / "korvobin.win"));
}

TEST(MainLoop, GivenQuitAnsweredYesThenTheWorkspaceIsWrittenInOrderAndTheProgramEnds) {
  testing::FakeSession fake("quit_yes");
  const auto trace = testing::openTrace(fake);
  fake.host.pressExtended(platform::scan::kF10);
  fake.host.typeKeys("y");
  // runKeys is not used here because the exception itself is checked for its status. Should the
  // loop return normally, FAIL() reports it.
  try {
    runMainLoop(fake.session);
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
  std::vector<std::string> writes;
  for (const auto& line : testing::traceLines(trace)) {
    if (line.starts_with("file: write")) writes.push_back(line);
  }
  // Comparing whole vectors checks the order as well, and a missing or extra write fails too.
  EXPECT_EQ(writes, (std::vector<std::string>{"file: write korvobin.win", "file: write Korvo.txt",
                                              "file: write Korvo.ran", "file: write Korvo.key"}));
  EXPECT_EQ(fake.session.shell.screen.screenMode, ScreenMode::MapScreen);
}

TEST(MainLoop, GivenACtrlAKeyWhenReadThenItCountsAsAnExtendedKeyWithScanOne) {
  testing::FakeSession fake("ctrl_a");
  typeCode(fake, 1);
  // readLoopKey stores the key in the session and handleLoopKey takes it from there, so the order
  // of the two calls matters.
  readLoopKey(fake.session);
  EXPECT_EQ(fake.session.shell.keys.keyChar, 0);
  EXPECT_EQ(fake.session.shell.keys.keyScan, 1);
  EXPECT_EQ(handleLoopKey(fake.session), PassEnd::EndOfPass);
}

}  // namespace
}  // namespace korvo::shell
