/*
 * Exercises the routines that switch between text and map screen, show screen files, recolour
 * fields, and save and put back parts of the display. Many tests fill display memory with a
 * pattern, run a save, overwrite and restore sequence, and compare byte for byte, so that bytes
 * meant to stay untouched are checked as well. The calls share state through the session: the menu
 * buffer, the screen flags and the selected bank.
 */
#include "shell/screens.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "common/memory_block.h"
#include "support/fake_session.h"

namespace korvo::shell {
namespace {

using platform::Display;

// Each test gets a new session and a working directory named after the running test. fake is
// declared first because session and display are references into it.
class ScreensTest : public ::testing::Test {
 protected:
  testing::FakeSession fake{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  Session& session = fake.session;
  Display& display = fake.machine.display;

  void writeBlockFile(const std::string& name, const std::vector<std::uint8_t>& data) {
    const auto bytes = common::makeMemoryBlock(data, 0xB800, 0);
    std::ofstream out(fake.machine.files.options().workingDir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // A busy pattern, so that a byte that lands in the wrong place shows.
  static std::vector<std::uint8_t> pattern(std::size_t size, int seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
      // 7 is odd, so the bytes run through all 256 values before repeating; another seed shifts
      // the whole sequence.
      bytes[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(seed)) & 0xFF);
    }
    return bytes;
  }

  void fillBanks() {
    for (std::size_t i = 0; i < display.bankB.size(); ++i) {
      // Bank B starts 11, 48, 85 and bank A 7, 108, 209, so contents written to the wrong bank
      // differ.
      display.bankB[i] = static_cast<std::uint8_t>((i * 37 + 11) & 0xFF);
      display.bankA[i] = static_cast<std::uint8_t>((i * 101 + 7) & 0xFF);
    }
  }
};

TEST_F(ScreensTest, GivenScreenFileNamesWhenShownThenOnlyACapitalMInTenthPlaceGoesThroughTheMenuBuffer) {
  const struct {
    const char* name;
    bool throughMenuBuffer;
  } cases[] = {
      {"KORVOENT.MEN", true},
      {"KorvoOps.Men", true},
      {"KORVO.MEN", false},     // fewer than eight characters before the dot
      {"KorvoOps.men", false},  // a small m
      {"PICTURE", false},
  };
  int seed = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new seed for each case, so a picture left on the screen by the case before cannot pass for
    // this one.
    const auto data = pattern(platform::kTextScreenBytes, ++seed);
    writeBlockFile(c.name, data);
    showTextScreen(session);
    session.shell.screen.menuBuffer.fill(0);
    showScreenFile(session, c.name);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), display.bankB.begin()));
    const auto& buffer = session.shell.screen.menuBuffer;
    EXPECT_EQ(std::equal(data.begin(), data.end(), buffer.begin()), c.throughMenuBuffer);
    if (!c.throughMenuBuffer) {
      // All 4000 bytes are still the zeros set above, so nothing passed through the buffer.
      EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0), 4000);
    }
  }
}

TEST_F(ScreensTest, GivenAMissingOrOversizedScreenFileWhenShownThenNothingPastTheTextScreenChanges) {
  showTextScreen(session);
  const auto cleared = display.bankB;
  showScreenFile(session, "KORVONON.MEN");
  EXPECT_TRUE(display.bankB == cleared);

  // A menu file longer than a screen fills the menu buffer and the text screen only.
  const auto data = pattern(6000, 3);
  writeBlockFile("KORVOBIG.MEN", data);
  showScreenFile(session, "KORVOBIG.MEN");
  EXPECT_TRUE(std::equal(data.begin(), data.begin() + 4000, display.bankB.begin()));
  EXPECT_TRUE(std::equal(cleared.begin() + 4000, cleared.end(), display.bankB.begin() + 4000));
}

TEST_F(ScreensTest, GivenFieldOffsetsWhenAnAttributeIsSetThenOnlyTheAttributeBytesFromFirstToLastChange) {
  showTextScreen(session);
  platform::pokeText(display, 3, 1, "FIELD TEXT", kNormalAttribute);
  const auto before = display.bankB;
  // 320 + 4 + 1 = 325: two rows of 160 bytes, two cells of two bytes, then the attribute, which
  // follows its character at the odd offset.
  const int first = 160 * 2 + 2 * 2 + 1;  // row 3, column 3
  setFieldAttribute(session, first, first, kCurrentAttribute);
  for (std::size_t i = 0; i < before.size(); ++i) {
    const std::uint8_t expected = static_cast<int>(i) == first ? kCurrentAttribute : before[i];
    EXPECT_EQ(display.bankB[i], expected) << i;
  }
  // The last offset is included: 325, 327 and so on to 335 are six attributes.
  setFieldAttribute(session, first, first + 10, kChosenAttribute);  // columns 3 to 8
  for (int column = 1; column <= 10; ++column) {
    const bool inField = column >= 3 && column <= 8;
    EXPECT_EQ(platform::textAttributeAt(display, 3, column), inField ? kChosenAttribute : kNormalAttribute) << column;
    EXPECT_EQ(platform::textCharAt(display, 3, column), static_cast<std::uint8_t>("FIELD TEXT"[column - 1]));
  }
}

TEST_F(ScreensTest, GivenBoxesTouchingTheEdgesWhenTheirBandsAreSavedAndRestoredThenBothBanksAreAsBefore) {
  const struct {
    // Corners are inclusive pixels on a 320 by 200 screen. The list has the full screen, a small
    // box in two opposite corners, one whose left edge falls inside a byte of four pixels, and one
    // near the middle.
    int x1, y1, x2, y2;
  } boxes[] = {{0, 0, 319, 199}, {0, 0, 3, 3}, {316, 196, 319, 199}, {5, 7, 200, 150}, {152, 95, 167, 104}};
  for (const bool secondBank : {false, true}) {
    for (const auto& b : boxes) {
      SCOPED_TRACE(::testing::Message() << "second bank " << secondBank << ", box (" << b.x1 << "," << b.y1 << ")-("
                                        << b.x2 << "," << b.y2 << ")");
      showMapScreen(session);
      display.secondBankFitted = secondBank;
      session.machine.display.banks.secondBankPresent = secondBank;
      fillBanks();
      const auto bankA = display.bankA;
      const auto bankB = display.bankB;
      saveCrossBands(session, b.x1, b.x2, b.y1, b.y2);
      // Draws the box twice, the second time after selecting bank A, and selects bank B again each
      // time so that the restore starts from it.
      for (const bool inBankA : {false, true}) {
        if (inBankA) selectBankA(session);
        platform::drawBox(display, b.x1, b.y1, b.x2, b.y2, 3, false);
        selectBankB(session);
      }
      restoreCrossBands(session, b.x1, b.x2, b.y1, b.y2);
      EXPECT_TRUE(display.bankB == bankB);
      EXPECT_TRUE(display.bankA == bankA);
      EXPECT_FALSE(display.cpuSeesSecondBank);  // the shown bank is selected again
    }
  }
}

TEST_F(ScreensTest, GivenEitherScreenWhenSwitchedThenItsFlagsColoursAndBanksAreSet) {
  display.secondBankFitted = true;
  session.machine.display.banks.secondBankPresent = true;
  fillBanks();
  // These start as the opposite of what showMapScreen must leave, and bank A is selected, so the
  // checks below need a real change.
  session.shell.screen.clearBeforeShading = 0;
  session.shell.screen.mapCursorShown = 1;
  session.shell.screen.sizeScreenActive = 1;
  selectBankA(session);
  showMapScreen(session);
  const auto& screen = session.shell.screen;
  EXPECT_EQ(screen.screenMode, ScreenMode::MapScreen);
  EXPECT_EQ(display.mode, platform::VideoMode::Graphics);
  EXPECT_EQ(screen.clearBeforeShading, 1);
  EXPECT_EQ(screen.mapCursorShown, 0);
  EXPECT_EQ(screen.sizeScreenActive, 0);
  EXPECT_EQ(std::count(display.bankA.begin(), display.bankA.end(), 0), platform::kBankBytes);
  EXPECT_EQ(std::count(display.bankB.begin(), display.bankB.end(), 0), platform::kBankBytes);
  EXPECT_FALSE(display.cpuSeesSecondBank);

  selectBankA(session);
  showTextScreen(session);
  EXPECT_EQ(screen.screenMode, ScreenMode::TextScreen);
  EXPECT_EQ(display.mode, platform::VideoMode::Text);
  EXPECT_FALSE(display.cpuSeesSecondBank);  // port 0x3DD := 0
  EXPECT_EQ(display.border, 1);
  // Cleared yellow on the border colour; later printing in yellow on red.
  EXPECT_EQ(platform::textAttributeAt(display, 25, 80), kNormalAttribute);
  EXPECT_EQ(platform::textCharAt(display, 25, 80), ' ');
  EXPECT_EQ(display.foreground, 14);
  EXPECT_EQ(display.background, 4);
}

TEST_F(ScreensTest, GivenASnapshotWhenRestoredThenExactlyTheFirst16200BytesComeBack) {
  fillBanks();
  const auto taken = display.bankB;
  screenSnapshot(session);
  // 0x55 marks what the restore leaves alone: the first kSnapshotBytes must match the copy, and
  // the rest must all still be 0x55.
  display.bankB.fill(0x55);
  restoreSnapshot(session);
  EXPECT_TRUE(std::equal(taken.begin(), taken.begin() + kSnapshotBytes, display.bankB.begin()));
  EXPECT_EQ(std::count(display.bankB.begin() + kSnapshotBytes, display.bankB.end(), 0x55),
            platform::kBankBytes - kSnapshotBytes);
}

TEST_F(ScreensTest, GivenTheMenuBufferWhenSavedPaintedAndRestoredThenEachCopyKeepsItsBytes) {
  showTextScreen(session);
  platform::pokeText(display, 1, 1, "TOP ROW", kCurrentAttribute);
  platform::pokeText(display, 25, 1, "LAST ROW", kChosenAttribute);
  const auto shown = display.bankB;
  copyScreenToMenuBuffer(session);
  auto& screen = session.shell.screen;
  EXPECT_TRUE(std::equal(screen.menuBuffer.begin(), screen.menuBuffer.end(), shown.begin()));
  saveMenuBuffer(session);
  // Painting has to follow the save, because it overwrites the attribute at each odd offset with
  // kNormalAttribute; the characters at the even ones stay.
  paintMenuBuffer(session);
  for (std::size_t at = 0; at < screen.menuBuffer.size(); ++at) {
    EXPECT_EQ(screen.menuBuffer[at], at % 2 == 1 ? kNormalAttribute : shown[at]) << at;
  }
  copyMenuBufferToScreen(session);
  EXPECT_EQ(platform::textAttributeAt(display, 25, 1), kNormalAttribute);
  EXPECT_EQ(platform::textCharAt(display, 25, 1), 'L');
  // The saved copy goes back to the buffer, then to the screen. Comparing the whole bank also
  // catches a copy that runs past the text screen.
  restoreMenuBuffer(session);
  copyMenuBufferToScreen(session);
  EXPECT_TRUE(display.bankB == shown);

  // The top row alone is saved and put back.
  saveTopRow(session);
  platform::pokeText(display, 1, 1, std::string(80, 'x'), kNormalAttribute);
  // Row two changes after the save, so its R must survive a restore limited to row one.
  platform::pokeText(display, 2, 1, "ROW TWO", kNormalAttribute);
  restoreTopRow(session);
  EXPECT_TRUE(std::equal(shown.begin(), shown.begin() + 160, display.bankB.begin()));
  EXPECT_EQ(platform::textCharAt(display, 2, 1), 'R');
}

}  // namespace
}  // namespace korvo::shell
