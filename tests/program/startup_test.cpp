/*
 * Starts the program on a fake machine and checks which keys it uses up, which screen it ends on
 * and what state it leaves. SetUp puts five files into the fake session's working directory before
 * each test, and startUp then finds them there. Keys have to be queued, and the trace opened,
 * before startUp is called, because the call returns only once the title has been left. The last
 * test copies the same files into two sessions of its own, one for each kind of card.
 */
#include "program/startup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "common/memory_block.h"
#include "platform/host.h"
#include "support/fake_session.h"
#include "support/trace_reader.h"

namespace korvo::program {
namespace {

// The shell's services used here.
using shell::MapCursorSubMode;
using shell::ScreenMode;

// A working directory with the title screen, help screen 1 and a range file:
// the start-up then asks nothing and waits only for the Enter of the title.
class StartUpTest : public ::testing::Test {
 protected:
  // `fake` has to stay declared ahead of `session`, which is bound to one of its members.
  testing::FakeSession fake{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  Session& session = fake.session;

  void SetUp() override {
    writeScreen("KORVOENT.MEN", 'T');
    writeScreen("korvohp1.Men", 'H');
    // These two lines make one range: the test of the defaults expects a count of 1 and a first
    // bound of 10.
    std::ofstream(directory() / "Korvo.ran", std::ios::binary) << " 10 \r\n 0 \r\n";
    writeBlock("KorvoBin.Hat", std::vector<std::uint8_t>(1230, 0));
    std::ofstream key(directory() / "korvo.key", std::ios::binary);
    for (int entry = 0; entry < 23; ++entry) key << " 1 \r\n";
  }

  std::filesystem::path directory() { return fake.machine.files.options().workingDir; }

  void writeScreen(const std::string& name, char fill) {
    std::vector<std::uint8_t> cells(platform::kTextScreenBytes);
    // A text cell is a character byte followed by its attribute, hence the step of 2. One letter
    // fills the whole screen, so a single cell tells which screen is shown.
    for (std::size_t at = 0; at < cells.size(); at += 2) {
      cells[at] = static_cast<std::uint8_t>(fill);
      cells[at + 1] = 0x1E;
    }
    writeBlock(name, cells);
  }

  void writeBlock(const std::string& name, const std::vector<std::uint8_t>& data) {
    const auto bytes = common::makeMemoryBlock(data, 0xB800, 0);
    std::ofstream out(directory() / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

};

TEST_F(StartUpTest, GivenTheTitleScreenWhenKeysArriveThenOnlyEnterLeavesItForHelpScreenOne) {
  const auto trace = testing::openTrace(fake);
  fake.host.typeKeys("x");
  fake.host.pressExtended(platform::scan::kF1);
  // Escape is the third key to be ignored. The Enter comes last, so an empty queue together with
  // the 'H' shows that the title took all four keys.
  fake.host.typeKeys("\x1b\r");
  startUp(session);
  EXPECT_TRUE(fake.host.keys.empty());
  EXPECT_EQ(platform::textCharAt(fake.machine.display, 12, 40), 'H');
  const auto lines = testing::traceLines(trace);
  for (const auto& line : lines) EXPECT_FALSE(line.starts_with("prompt:")) << line;
  // The title and help screen 1 each beep once, silently: the program starts silent.
  EXPECT_EQ(testing::countLines(lines, "beep (silent)"), 2);
  EXPECT_EQ(fake.host.tones, 0);
  EXPECT_EQ(lines.back(), "beep (silent)");
}

TEST_F(StartUpTest, GivenAFreshStartThenTheDefaultsAreSetAndTheTextScreenIsShown) {
  fake.host.typeKeys("\r");
  startUp(session);
  const auto& shell = session.shell;
  EXPECT_EQ(shell.screen.screenMode, ScreenMode::TextScreen);
  EXPECT_EQ(shell.screen.borderColour, 1);
  EXPECT_EQ(shell.loop.beepOff, 1);
  EXPECT_EQ(shell.loop.savedScreenMode, 0);
  EXPECT_EQ(shell.loop.sizePlacementActive, 0);
  EXPECT_EQ(shell.loop.variableListActive, 0);
  EXPECT_EQ(shell.cursor.subMode, MapCursorSubMode::CursorBox);
  EXPECT_EQ(shell.workspace.baseName, "Korvo");
  EXPECT_EQ(shell.workspace.keyFileName, "korvo.key");
  EXPECT_EQ(shell.workspace.plotSizeWidth, 319);
  EXPECT_EQ(shell.workspace.plotSizeHeight, 199);
  EXPECT_EQ(shell.constants.printerDevices[0], "LPT1:");
  EXPECT_EQ(shell.constants.printerDevices[1], "LPT2:");
  EXPECT_EQ(fake.machine.display.cursorStartLine, 6);
  EXPECT_EQ(fake.machine.display.cursorEndLine, 7);
  EXPECT_FALSE(fake.machine.display.cursorVisible);
  EXPECT_EQ(session.thematic.ranges.rangeCount, 1);  // "Korvo.ran" read
  EXPECT_FLOAT_EQ(session.thematic.ranges.bounds[0], 10.0f);
  EXPECT_EQ(session.output.classKey.patterns[output::kNoDataEntry], 1);  // "korvo.key" read after the pattern table
}

TEST_F(StartUpTest, GivenACardWithOrWithoutTheSecondBankWhenStartedThenItIsDetected) {
  for (const bool fitted : {false, true}) {
    SCOPED_TRACE(fitted);
    testing::FakeSession run("second_bank");
    for (const char* name : {"KORVOENT.MEN", "korvohp1.Men", "Korvo.ran", "KorvoBin.Hat", "korvo.key"}) {
      // copy_file throws when its target exists, so the second pass relies on the scratch
      // directory of the same name being empty again.
      std::filesystem::copy_file(directory() / name, run.machine.files.options().workingDir / name);
    }
    // The card has to be set before the start, since startUp is what looks for the second bank.
    run.machine.display.secondBankFitted = fitted;
    run.host.typeKeys("\r");
    startUp(run.session);
    const auto& banks = run.machine.display.banks;
    EXPECT_EQ(banks.secondBankPresent, fitted);
    EXPECT_EQ(banks.selectA, fitted ? 16 : 0);
    EXPECT_EQ(banks.selectB, fitted ? 80 : 0);
    // Expected in both passes: even with the second bank found, the start-up ends with the CPU off
    // it.
    EXPECT_FALSE(run.machine.display.cpuSeesSecondBank);
  }
}

}  // namespace
}  // namespace korvo::program
