/*
 * Runs HeadlessHost over short key scripts and checks what pollKey, keyWaiting and
 * discardWaitingEnterKeys each take from the script. The fixture builds the host from a script and
 * attaches it to a display and a dump directory. A test learns when a dump was written by looking
 * for its file, or by changing the top-left cell between polls and reading that cell back from the
 * file. SwitchedOff marks the end of the script.
 */
#include "platform/headless_host.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace korvo::platform {
namespace {
namespace fs = std::filesystem;

fs::path freshDir(const std::string& name) { return korvo::testing::scratchDirectory("headless_host/" + name); }

std::string firstRow(const fs::path& dump) {
  std::ifstream in(dump);
  std::string row;
  std::getline(in, row);
  return row;
}

class HeadlessHostTest : public ::testing::Test {
 protected:
  // Each call replaces the host, so a reference from an earlier call must not be used afterwards.
  // The directory is named after the running test, which keeps the dumps of different tests apart.
  HeadlessHost& hostFor(const std::string& script) {
    host = std::make_unique<HeadlessHost>(parseKeyScript(script));
    dumpDir = freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    host->attachDisplay(display, dumpDir);
    return *host;
  }
  void showAtTopLeft(char character) {
    display.bankB[0] = static_cast<std::uint8_t>(character);
    display.bankB[1] = 0x1E;
  }

  // Declared before host and so destroyed after it: the host goes on reading this display at later
  // polls.
  Display display;
  std::unique_ptr<HeadlessHost> host;
  fs::path dumpDir;
};

TEST_F(HeadlessHostTest, GivenDumpDirectivesWhenPolledThenEachIsWrittenAtThePollThatReachesIt) {
  HeadlessHost& keys = hostFor("a<dump first>b<dump second><dump third>");
  showAtTopLeft('1');
  EXPECT_EQ(keys.pollKey(), Key::typed('a'));
  // The dump stands behind the a, so the poll that returns a leaves it alone. The next poll writes
  // it on the way to b.
  EXPECT_FALSE(fs::exists(dumpDir / "first.txt"));

  showAtTopLeft('2');
  EXPECT_EQ(keys.pollKey(), Key::typed('b'));
  // A 2 and not a 1: the screen is captured when the poll reaches the directive, not when the
  // script is parsed or the previous key is handed out.
  EXPECT_EQ(firstRow(dumpDir / "first.txt").substr(0, 1), "2");
  EXPECT_TRUE(fs::exists(dumpDir / "first.attr"));
  EXPECT_FALSE(fs::exists(dumpDir / "second.txt"));

  showAtTopLeft('3');
  // No key is left, yet this poll still writes both remaining dumps before it throws.
  EXPECT_THROW(keys.pollKey(), SwitchedOff);
  EXPECT_EQ(firstRow(dumpDir / "second.txt").substr(0, 1), "3");
  EXPECT_EQ(firstRow(dumpDir / "third.txt").substr(0, 1), "3");
}

TEST_F(HeadlessHostTest, GivenScriptRunOutWhenPolledThenTheMachineIsSwitchedOffEveryTime) {
  HeadlessHost& keys = hostFor("<F1>");
  EXPECT_EQ(keys.pollKey(), Key::extended(59));
  EXPECT_THROW(keys.pollKey(), SwitchedOff);
  EXPECT_THROW(keys.pollKey(), SwitchedOff);
  EXPECT_THROW(waitKey(keys), SwitchedOff);
}

TEST_F(HeadlessHostTest, GivenKeysAheadWhenKeyWaitingAskedThenTheKeyStaysAndNoDumpIsWritten) {
  HeadlessHost& keys = hostFor("<dump early>x");
  // Looks past the dump to find the x. Asking twice shows that the question uses up neither of
  // them.
  EXPECT_TRUE(keys.keyWaiting());
  EXPECT_TRUE(keys.keyWaiting());
  EXPECT_FALSE(fs::exists(dumpDir / "early.txt"));
  EXPECT_EQ(keys.pollKey(), Key::typed('x'));
  EXPECT_TRUE(fs::exists(dumpDir / "early.txt"));
  EXPECT_FALSE(keys.keyWaiting());
}

TEST_F(HeadlessHostTest, GivenOnlyADumpLeftWhenKeyWaitingAskedThenNoKeyIsWaiting) {
  HeadlessHost& keys = hostFor("<dump last>");
  EXPECT_FALSE(keys.keyWaiting());
  EXPECT_THROW(keys.pollKey(), SwitchedOff);
  EXPECT_TRUE(fs::exists(dumpDir / "last.txt"));
}

TEST_F(HeadlessHostTest, GivenEnterKeysAheadWhenDiscardedThenOnlyThoseBeforeTheFirstOtherKeyGo) {
  HeadlessHost& keys = hostFor("<Enter><Enter>x<Enter>");
  keys.discardWaitingEnterKeys();
  EXPECT_EQ(keys.pollKey(), Key::typed('x'));
  EXPECT_EQ(keys.pollKey(), Key::typed(13));  // the Enter after x is kept
  EXPECT_FALSE(keys.keyWaiting());
}

TEST_F(HeadlessHostTest, GivenDumpAmongDiscardedEnterKeysWhenPolledThenTheDumpIsStillWritten) {
  HeadlessHost& keys = hostFor("<Enter><dump between><Enter>y");
  // Drops the Enter keys on both sides of the dump but leaves the dump in the script, so the poll
  // for y still comes across it.
  keys.discardWaitingEnterKeys();
  EXPECT_FALSE(fs::exists(dumpDir / "between.txt"));
  EXPECT_EQ(keys.pollKey(), Key::typed('y'));
  EXPECT_TRUE(fs::exists(dumpDir / "between.txt"));
}

TEST_F(HeadlessHostTest, GivenOtherKeyFirstWhenEnterKeysDiscardedThenNothingIsDropped) {
  HeadlessHost& keys = hostFor("<Esc><Enter>");
  keys.discardWaitingEnterKeys();
  EXPECT_EQ(keys.pollKey(), Key::typed(27));
  EXPECT_EQ(keys.pollKey(), Key::typed(13));
}

// A check for Escape during a long operation (keyWaiting, then pollKey) takes
// the keys before a wait and never those after it; the next wait for a key
// (pollKey alone) passes the wait and the dumps beside it.
TEST_F(HeadlessHostTest, GivenAWaitWhenKeysAreCheckedForThenTheKeysAfterItComeOnlyToTheNextPoll) {
  HeadlessHost& keys = hostFor("a<wait><dump held><Esc><Enter>");
  EXPECT_TRUE(keys.keyWaiting());
  EXPECT_EQ(keys.pollKey(), Key::typed('a'));
  // Asked several times because the check must not use up the wait, which would let the Esc
  // through on a later ask.
  for (int check = 0; check < 3; ++check) EXPECT_FALSE(keys.keyWaiting());
  keys.discardWaitingEnterKeys();
  EXPECT_FALSE(fs::exists(dumpDir / "held.txt"));

  // Polls without asking keyWaiting first, which is what carries it over the wait. The dump behind
  // the wait is written on the way to the Esc.
  EXPECT_EQ(waitKey(keys), Key::typed(27));
  EXPECT_TRUE(fs::exists(dumpDir / "held.txt"));
  EXPECT_TRUE(keys.keyWaiting());
  EXPECT_EQ(keys.pollKey(), Key::typed(13));
}

TEST_F(HeadlessHostTest, GivenEnterKeysBehindAWaitWhenDiscardedThenTheyStay) {
  HeadlessHost& keys = hostFor("<Enter><wait><Enter><wait><wait>x");
  // Removes only the first Enter, since the wait stops it. The poll below passes that wait and
  // returns the second Enter.
  keys.discardWaitingEnterKeys();
  EXPECT_FALSE(keys.keyWaiting());
  EXPECT_EQ(keys.pollKey(), Key::typed(13));
  // Finds a wait at the front and drops nothing. The next poll passes two waits in a row to reach
  // the x.
  keys.discardWaitingEnterKeys();
  EXPECT_EQ(keys.pollKey(), Key::typed('x'));
  EXPECT_THROW(keys.pollKey(), SwitchedOff);
}

TEST_F(HeadlessHostTest, GivenTheScriptEndingInAWaitWhenPolledThenTheMachineIsSwitchedOff) {
  HeadlessHost& keys = hostFor("<wait>");
  EXPECT_FALSE(keys.keyWaiting());
  EXPECT_THROW(keys.pollKey(), SwitchedOff);
}

}  // namespace
}  // namespace korvo::platform
