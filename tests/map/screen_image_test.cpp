/*
 * Saves the map screen to picture files and loads it back, with one file for each display bank.
 * The picture name holds bank B, and the companion name derived from it holds bank A when a second
 * bank is present.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "map/map_test_support.h"
#include "map/screen_image.h"
#include "platform/display.h"
#include "shell/screens.h"

namespace korvo::map {
namespace {

TEST(ScreenImage, GivenAPictureNameThenItsCompanionEndsInD) {
  EXPECT_EQ(companionName("MYMAP.pic"), "MYMAP.pid");
}

TEST(ScreenImage, GivenTheMapScreenWhenSavedAndLoadedThenDisplayMemoryReturnsInBothBanks) {
  maptest::MapSession map("picture");
  Session& session = *map.session;
  // Both the display and the session's bank settings must report the second bank before the map
  // screen is shown.
  session.machine.display.secondBankFitted = true;
  session.machine.display.banks.secondBankPresent = true;
  shell::showMapScreen(session);
  shell::selectBankB(session);
  // Opposite diagonals in different colours make the banks differ, so swapped files would fail the
  // comparison.
  platform::drawLine(session.machine.display, 0, 0, 319, 199, 3);
  shell::selectBankA(session);
  platform::drawLine(session.machine.display, 0, 199, 319, 0, 2);
  shell::selectBankB(session);
  const auto bankB = session.machine.display.bankB;
  const auto bankA = session.machine.display.bankA;

  savePicture(session, "MYMAP.pic");
  // 16391 bytes are a 7-byte header and 16384 bytes of display memory.
  EXPECT_EQ(std::filesystem::file_size(map.dir / "MYMAP.pic"), 16391u);
  EXPECT_EQ(std::filesystem::file_size(map.dir / "MYMAP.pid"), 16391u);
  loadPicture(session, "MYMAP.pic");
  EXPECT_EQ(session.machine.display.bankB, bankB);
  EXPECT_EQ(session.machine.display.bankA, bankA);
  EXPECT_EQ(session.shell.screen.screenMode, shell::ScreenMode::MapScreen);
}

TEST(ScreenImage, GivenAShortPictureWhenLoadedThenOnlyItsStatedLengthIsCopied) {
  maptest::MapSession map("picture_short");
  // The header states a length of 4, so bytes 0 to 3 are filled and byte 4 stays 0.
  map.write("HALF.pic", std::string("\xFD\x00\xB8\x00\x00\x04\x00", 7) + std::string(4, '\xFF'));
  loadPicture(*map.session, "HALF.pic");
  const auto& bank = map.session->machine.display.bankB;
  EXPECT_EQ(bank[3], 0xFF);
  EXPECT_EQ(bank[4], 0x00);
}

}  // namespace
}  // namespace korvo::map
